#!/usr/bin/env python3
"""Writes the seed corpora under fuzz/corpus/: small copies of real game files from the
shared real data folder and small files made here. Run from anywhere:
    python3 fuzz/make_corpus.py [REALDATA]"""
import os
import shutil
import sys

here = os.path.dirname(os.path.abspath(__file__))
realdata = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "shared", "realdata")
corpus = os.path.join(here, "corpus")


def put(target, name, data):
    d = os.path.join(corpus, target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def real(rel):
    with open(os.path.join(realdata, rel), "rb") as f:
        return f.read()


# NPC script files: real standard files, a Buka file made from one, and the odd starts.
for rel in ["ja2-en-vanilla-slf/057.NPC", "ja2-en-vanilla-slf/A2.NPC", "ja2-en-vanilla-slf/MINERS.NPC",
            "aimnas-zh-patch/101a.NPC", "urbanchaos113-en/172.npc", "wildfire607/H8.npc"]:
    put("fuzz_npc_file", rel.replace("/", "_"), real(rel))
std = real("ja2-en-vanilla-slf/057.NPC")
put("fuzz_npc_file", "made_buka.npc", bytes([0x39, 0, 0x35, 0]) + std[:1568] + bytes(28))
put("fuzz_npc_file", "made_570530.npc", bytes([5, 70, 5, 30]) + std[4:])
put("fuzz_npc_file", "made_near_marker.npc", bytes([0x39, 0, 0x35, 1]) + std[4:])
put("fuzz_npc_file", "made_short.npc", std[:100])

# Dialogue files, by kind.
put("fuzz_dialogue_npc", "ja2_057.EDT", real("ja2-en-vanilla-slf/057.EDT"))
put("fuzz_dialogue_npc", "ub_060.edt_truncated", real("ub-zh-truncated/060.edt")[:3000])
put("fuzz_dialogue_npc", "strac_H8.edt", real("stracciatella-zh/H8.edt"))
put("fuzz_dialogue_npc", "korean_138.EDT", real("korean/138.EDT")[:4800])
put("fuzz_dialogue_comments", "ja2_D_057.EDT", real("ja2-en-vanilla-slf/D_057.EDT"))
put("fuzz_dialogue_comments", "strac_H8.edt", real("stracciatella-zh/H8.edt"))
put("fuzz_dialogue_civ", "ja2_CIV01.EDT", real("ja2-en-vanilla-slf/CIV01.EDT"))
put("fuzz_dialogue_civ", "ja2_CIV38.EDT", real("ja2-en-vanilla-slf/CIV38.EDT"))
put("fuzz_dialogue_civ", "ubzh_CIV40.edt", real("ub-zh-truncated/CIV40.edt"))

# Settings files; the first byte picks the decimal separator (odd: ",").
ini = ("; ZELKOR: CONFIGURATION FILE\r\n\r\n[POSITION]\r\nTop=1200\r\nLeft=-150\r\nWidth=9000\r\n"
       "Height=7005\r\nwTop=3000\r\nwLeft=4500\r\nlSize=8,25\r\nlAlig=1\r\n\r\n[INTERFACE]\r\n"
       "ToolTip=1\r\nAnimation=0\r\nFlagOverwrite=1\r\nShowMessages=1\r\nedtTxtFontName=Шрифт Arial\r\n"
       "edtTxtFontSize=9,75\r\nedtTxtBold=0\r\nedtTxtItalic=1\r\nedtTxtFon=-2147483633\r\nRemebPath=1\r\n"
       "AutoLoad=0\r\n\r\n[HISTORY]\r\nPath=C:\\Игры\\JA2\\Data\\NPCData\\057.npc\r\n"
       "sPath=C:\\Игры\\JA2\\Data\\NPCData\\057.EDT\r\n").encode("cp1251")
put("fuzz_settings", "comma.ini", b"\x01" + ini)
put("fuzz_settings", "dot.ini", b"\x00" + ini.replace(b"8,25", b"8.25").replace(b"9,75", b"9.75"))
put("fuzz_settings", "odd.ini", b"\x00Top= -1.5E+08 \rWidth=1e400\nlSize=abc\r\nToolTip=10\nToolTip=\n"
    b"edtTxtFon=4294967296\r\n;Top=5\r\n[Left=5]\r\nLeft =7\r\nedtTxtFontName=\r\nPath=a=b\r\n")

# Code list files; the first two bytes are the code asked for (little-endian), the third puts
# the content at the reader's buffer boundary when its top bit is set.
lst = ("; C:\\Zelkor\\Npc.txt Greated: 17.12.2003 10:20:30\r\n; Вы можете изменять значения данного списка\r\n"
       "; и при наличии данного файла в директории с программой\r\n; данные будут загружаться из списка\r\n"
       "; Zelkor (v.2.01)\r\n\r\n0=Мигель\r\n1=Карлос\r\n2=Ира\r\n7=Дмитрий\r\n157=\r\n12=A=B\r\n").encode("cp1251")
put("fuzz_code_list", "npc.txt", b"\x07\x00\x00" + lst)
put("fuzz_code_list", "boundary.txt", b"\x01\x00\x81" + b"\r\n1=one\r2=two\r\n")
put("fuzz_code_list", "odd.txt", b"\x05\x00\x00" + b"05=five\r\nabc=zero\r\n ;5=blank\r\n2.5=half\r\n"
    b"65536=big\r\n1234567=long\r\n3=" + b"x" * 120 + b"\rnoequals\n\n4=last")

# Phrase texts for "edt import"; the first byte picks the kind (0 NPC dialogue, 1 comments, 2 civilian).
txt = ("; phrases\r\n000\tПривет, наёмник.\r\n001\tTab\\there\\\\ and \\x7F\r\n"
       "005\tЧто тебе нужно?\r\n\r\n142\tПоследняя фраза\r\n").encode("utf-8")
put("fuzz_phrase_text", "npc.txt", b"\x00" + txt)
put("fuzz_phrase_text", "civ.txt", b"\x02\xef\xbb\xbf" + "14\tГражданин\n0003\tодин\\r\\n\n".encode("utf-8"))
put("fuzz_phrase_text", "bad.txt", b"\x01" + b"007\tone\n007\ttwice\n35\tpast\nx\tno number\n")

# Record descriptions: a flag byte (bit 0 Buka, bits 1-7 the list files N T I Qi Qo A R present),
# 32 record bytes, then for each present list a length byte (times 8) and its content.
def record(fire=0, item=0, ttrue=0xFFFF, tfalse=0xFFFF, quest=0xFF, first=0, last=0xFF, action=0xFF, leader=0,
           phrase=0xFF, count=1, qgiven=0xFF, qdone=0xFF, npc=0xFF, rec=0xFF, tset=0xFFFF, pitem=0, grid=0xFFFF,
           reaction=0):
    import struct
    return struct.pack("<HHHHBBBBBBBBBBBBHHHHI", fire, item, ttrue, tfalse, quest, first, last, action, leader,
                       phrase, count, qgiven, qdone, npc, rec, 0, tset, pitem, grid, reaction, 0)


def padded(text):
    data = text + b" " * (-len(text) % 8)
    return bytes([len(data) // 8]) + data


names = "0=Мигель\r\n58=Карлос\r\n7=Дмитрий\r\n".encode("cp1251")
triggers = "10=Сектор безопасен\r\n11=Квест взят\r\n".encode("cp1251")
put("fuzz_description", "plain_ub", b"\x00" + record(fire=2, ttrue=10, phrase=2, count=1, tset=11))
put("fuzz_description", "buka_days", b"\x01" + record(fire=4, first=20, last=3, leader=120, phrase=140, count=5))
put("fuzz_description", "lists_n_t", b"\x06" + record(npc=58, rec=60, ttrue=10) + padded(names) + padded(triggers))
put("fuzz_description", "all_lists_odd", b"\xfe" + record(item=351, pitem=7, reaction=200, action=26, quest=3) +
    b"".join(padded(b"7=\xff\xfe\r\n3.5=half\r\n=x\r\n" + bytes(range(1, 32))) for _ in range(7)))
put("fuzz_description", "empty", b"\x00" + bytes(32))

# A mod folder: two mask bytes pick the scripts (bit i: 057, 075, 135, 161, 181, 152, 000, A2,
# 58, 058), each then takes 1600 bytes; the rest is cut into dialogue files, each led by a
# length byte (times 37).
def mod_folder(mask, scripts, dialogues):
    data = bytes([mask & 0xFF, mask >> 8]) + b"".join(scripts)
    for d in dialogues:
        data += bytes([len(d) // 37 + 1]) + d + b"\x00" * ((len(d) // 37 + 1) * 37 - len(d))
    return data


def entries(*texts):
    out = b""
    for t in texts:
        units = b"".join(b"\x20\x00" if c == " " else bytes([ord(c) + 1, 0]) for c in t)
        out += (units + bytes(480))[:480]
    return out


chain = record(npc=75, rec=2, phrase=0, count=2) + record(npc=1, rec=0, ttrue=5) + record(npc=0, rec=64)
scripts = [(chain + bytes(1600))[:1600], (record(phrase=1) * 50)[:1600]]
put("fuzz_mod_index", "queen_and_miguel", mod_folder(0b11, scripts, [entries("Hello there", "Bye")]))
put("fuzz_mod_index", "real_057_075", mod_folder(0b11, [std, real("ja2-en-vanilla-slf/075.NPC")],
                                                  [real("ja2-en-vanilla-slf/057.EDT")[:2400]]))

# The engine's JSON form: the test fixture, values given as numbers, and (kept as it was made,
# since it comes from the tool) miguel.json, the export of ja2-en-vanilla-slf/057.NPC with comments.
with open(os.path.join(here, "..", "tests", "fixtures", "interop", "two-profiles.json"), "rb") as f:
    put("fuzz_engine_json", "two-profiles.json", f.read())
put("fuzz_engine_json", "numbers.json",
    b'[{"profile": 7, "records": [{"index": 49, "actionData": {"code": 32768, "doFirst": true}, '
    b'"giftItem": "65535"}]}]\n')
# An object of many keys (the reader keeps a set of them beyond a few), one given twice far
# from the first, and a meanwhile scene's script of the Queen.
put("fuzz_engine_json", "many-keys.json",
    b'[{"profile": "MIGUEL", "records": [{"index": 0, '
    + b", ".join(b'"k%d": %d' % (i, i) for i in range(3000)) + b', "k7": 1}]}]\n')
put("fuzz_engine_json", "meanwhile.json",
    b'[{"profile": "QUEEN", "meanwhileIndex": 5, "records": [{"index": 2, "quoteNum": 4, "numQuotes": 1}]}, '
    b'{"profile": "QUEEN", "records": []}]\n')


# Archives: the game's layout (header, data, table at the end), one of them with a deleted entry,
# a sub-folder and a name in another letter case, one with a table that does not fit.
def slf(items, count=None):
    import struct
    header = bytearray(532)
    header[0:11] = b"NPCData.slf"
    header[256:264] = b"npcdata\\"
    used = sum(1 for _, _, state in items if state == 0)
    struct.pack_into("<iiHHB", header, 512, len(items) if count is None else count, used, 0xFFFF, 0x200, 1)
    body, table = b"", b""
    for name, data, state in items:
        entry = bytearray(280)
        entry[0:len(name)] = name
        struct.pack_into("<IIB", entry, 256, 532 + len(body), len(data), state)
        body += data
        table += bytes(entry)
    return bytes(header) + body + table


put("fuzz_slf_archive", "two_scripts", slf([(b"057.NPC", std, 0), (b"075.npc", real("ja2-en-vanilla-slf/075.NPC"), 0)]))
put("fuzz_slf_archive", "deleted_sub_case", slf([(b"057.npc", std, 0xFF), (b"057.NPC", std, 0),
                                                 (b"sub\\057.EDT", real("ja2-en-vanilla-slf/057.EDT")[:960], 0),
                                                 (b"057.edt", real("ja2-en-vanilla-slf/057.EDT")[:480], 0)]))
put("fuzz_slf_archive", "table_too_large", slf([(b"057.NPC", std[:64], 0)], count=9))
