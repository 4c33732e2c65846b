#!/usr/bin/env python3
"""The translation files translations/zelkor_<lang>.ts, for the build and the tests.

    translations.py catalog OUT.cpp FILE.ts...
        the C++ catalog the core looks its texts up in: only finished translations (an
        unfinished, vanished or obsolete one answers with the source text at run time), sorted
        by context, source and disambiguation as bytes, the order strcmp gives, so that the
        program finds them by binary search
    translations.py arguments FILE.ts...
        every finished translation keeps its source's %1..%9 arguments, %n, tabs and HTML tags
    translations.py complete COMPLETE-CONTEXTS.txt FILE.ts
        every context the list names ("*": every context of the file) has every message
        translated; no message anywhere is vanished or obsolete; every context listed exists
    translations.py marks SOURCE_DIR FILE.ts
        every text marked with the core's marks (ZTR, ZTR_N, ...) in the .cpp and .h files is in
        the .ts file: a mark that lupdate could not read (a cast in the count of ZTR_N, a macro
        in place of a literal) is named

The checks exit with status 1 and one line per fault on stderr.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

ARGUMENT = re.compile(r"%L?([1-9])(?![0-9])")
TAG = re.compile(r"<\s*(/?)\s*([A-Za-z][A-Za-z0-9]*)[^<>]*?(/?)\s*>")

def text_of(element):
    """The text of a .ts element; lupdate writes control characters as <byte value="x.."/>."""
    if element is None:
        return ""
    out = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "0")
            out.append(chr(int(value[1:], 16) if value[:1] in ("x", "X") else int(value)))
        else:
            out.append(text_of(child))
        out.append(child.tail or "")
    return "".join(out)


def translations_of(translation):
    """Every text of a translation: its forms, each form's length variants."""
    forms = translation.findall("numerusform") or [translation]
    texts = []
    for form in forms:
        variants = form.findall("lengthvariant")
        texts.extend(text_of(v) for v in variants) if variants else texts.append(text_of(form))
    return texts


def signature(text):
    """What a translation must keep of its source."""
    return {
        "arguments": sorted(set(ARGUMENT.findall(text))),
        "%n": "%n" in text or "%Ln" in text,
        "tabs": text.count("\t"),
        "tags": sorted((m.group(2).lower(), m.group(1) == "/") for m in TAG.finditer(text)),
    }


def describe(name, value):
    if name == "arguments":
        return " ".join("%" + a for a in value) or "none"
    if name == "tags":
        return " ".join("<%s%s>" % ("/" if closing else "", tag) for tag, closing in value) or "none"
    return str(value)


def argument_faults(path):
    """One line per finished translation that differs from its source in what it must keep."""
    faults = []
    for context, message in messages(path):
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            continue
        source = text_of(message.find("source"))
        want = signature(source)
        for text in translations_of(translation):
            if not text:
                continue
            got = signature(text)
            for key in want:
                if want[key] != got[key]:
                    faults.append("%s: %s: %r: %s %s in the source, %s in the translation %r" % (
                        os.path.basename(path), context, source, key, describe(key, want[key]),
                        describe(key, got[key]), text))
    return faults


def messages(path):
    root = ET.parse(path).getroot()
    for context in root.findall("context"):
        name = text_of(context.find("name"))
        for message in context.findall("message"):
            yield name, message


def read_contexts(list_path):
    names = []
    with open(list_path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                names.append(line)
    return names


def completeness_faults(list_path, ts_path):
    listed = read_contexts(list_path)
    faults = []
    seen = set()
    base = os.path.basename(ts_path)
    for context, message in messages(ts_path):
        seen.add(context)
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        source = text_of(message.find("source"))
        if kind in ("vanished", "obsolete"):
            faults.append("%s: %s: %r is %s (run the zelkor_lupdate target)" % (base, context, source, kind))
        elif context in listed or "*" in listed:
            texts = translations_of(translation) if translation is not None else []
            if kind == "unfinished" or not texts or not all(texts):
                faults.append("%s: %s: %r is not translated" % (base, context, source))
    for context in listed:
        if context != "*" and context not in seen:
            faults.append("%s: the context %s listed in %s has no text" % (base, context, os.path.basename(list_path)))
    return faults


MARK = re.compile(r'\bZTR(?:_NOOP|_CODE|_CODE_NOOP|_N|_N_NOOP)?\(\s*"((?:[^"\\]|\\.)*)"\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'", "?": "?", "r": "\r"}


def unescape(literal):
    """The text of a C++ string literal's body (the escapes the program's texts use)."""
    out, i = [], 0
    while i < len(literal):
        ch = literal[i]
        if ch == "\\" and i + 1 < len(literal):
            out.append(ESCAPES.get(literal[i + 1], literal[i + 1]))
            i += 2
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def unseen_marks(source_dir, ts_path):
    """One line per marked text of the sources that the .ts file does not hold."""
    known = {(context, text_of(m.find("source"))) for context, m in messages(ts_path)}
    faults = []
    for folder, dirs, files in sorted(os.walk(source_dir)):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")) or name == "Tr.h":
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                code = f.read()
            for m in MARK.finditer(code):
                line_start = code.rfind("\n", 0, m.start()) + 1
                if code[line_start:m.start()].lstrip().startswith("//"):
                    continue  # an example in a comment
                context = unescape(m.group(1))
                text = "".join(unescape(part) for part in LITERAL.findall(m.group(2)))
                if (context, text) not in known:
                    line = code.count("\n", 0, m.start()) + 1
                    faults.append("%s:%d: %s %r is marked but not in %s (write the count without a cast, "
                                  "the text as literals; then run the zelkor_lupdate target)" % (
                                      os.path.relpath(path, source_dir), line, context, text,
                                      os.path.basename(ts_path)))
    return faults


def first_variant(element):
    """A translation with length variants answers with the first (the longest) one."""
    variants = element.findall("lengthvariant")
    return text_of(variants[0]) if variants else text_of(element)


def c_string(text):
    """A C++ literal of the UTF-8 text; control characters as three-digit octal escapes."""
    out = ['"']
    for ch in text:
        if ch == '"':
            out.append('\\"')
        elif ch == "\\":
            out.append("\\\\")
        elif ord(ch) < 0x20 or ch == "\x7f":
            out.append("\\%03o" % ord(ch))
        elif ch == "?":
            out.append("\\?")  # no trigraph, whatever follows
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)


def read_ts(path):
    root = ET.parse(path).getroot()
    entries = []
    for context in root.findall("context"):
        name = text_of(context.find("name"))
        for message in context.findall("message"):
            source = text_of(message.find("source"))
            disambiguation = text_of(message.find("comment"))
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if message.get("numerus") == "yes":
                forms = [first_variant(f) for f in translation.findall("numerusform")]
                if not any(forms):
                    continue
                entries.append((name, source, disambiguation, forms[0], forms))
            else:
                text = first_variant(translation)
                if text:
                    entries.append((name, source, disambiguation, text, None))
    entries.sort(key=lambda e: (e[0].encode(), e[1].encode(), e[2].encode()))
    # Two messages with the same key cannot both be found: the first one stays.
    unique = []
    for e in entries:
        if unique and unique[-1][:3] == e[:3]:
            continue
        unique.append(e)
    return root.get("language", ""), unique


def language_of(path):
    m = re.match(r"zelkor_(.+)\.ts$", os.path.basename(path))
    if not m:
        sys.exit("translations.py: %s is not named zelkor_<language>.ts" % path)
    return m.group(1)


def write_catalog(argv):
    out_path, ts_paths = argv[0], sorted(argv[1:], key=language_of)
    # A translation that lost an argument or a tag would print wrong text: no catalog then.
    faults = [f for path in ts_paths for f in argument_faults(path)]
    if faults:
        for fault in faults:
            print(fault, file=sys.stderr)
        sys.exit(1)
    lines = [
        "// Generated by scripts/translations.py from translations/zelkor_*.ts; edit the .ts files instead.",
        '#include "l10n/Catalog.h"',
        "",
        "namespace zelkor::l10n {",
        "namespace {",
    ]
    catalogs = []
    for index, path in enumerate(ts_paths):
        language = language_of(path)
        _, entries = read_ts(path)
        forms_name = "kForms%d" % index
        entries_name = "kEntries%d" % index
        all_forms = []
        rows = []
        for context, source, disambiguation, translation, forms in entries:
            if forms is None:
                forms_ref, count = "nullptr", 0
            else:
                forms_ref, count = "%s + %d" % (forms_name, len(all_forms)), len(forms)
                all_forms.extend(forms)
            rows.append("    {%s, %s, %s, %s, %s, %d}," % (c_string(context), c_string(source),
                                                          c_string(disambiguation), c_string(translation),
                                                          forms_ref, count))
        if all_forms:
            lines.append("const char* const %s[] = {" % forms_name)
            lines.extend("    %s," % c_string(f) for f in all_forms)
            lines.append("};")
        if rows:
            lines.append("const CatalogEntry %s[] = {" % entries_name)
            lines.extend(rows)
            lines.append("};")
            catalogs.append("    {%s, %s, %d}," % (c_string(language), entries_name, len(rows)))
        else:
            catalogs.append("    {%s, nullptr, 0}," % c_string(language))
    lines.append("const Catalog kCatalogs[] = {")
    lines.extend(catalogs or ['    {"", nullptr, 0},'])
    lines.append("};")
    lines.append("}  // namespace")
    lines.append("")
    lines.append("std::span<const Catalog> Catalogs() { return {kCatalogs, %d}; }" % len(catalogs))
    lines.append("")
    lines.append("}  // namespace zelkor::l10n")
    text = "\n".join(lines) + "\n"
    with open(out_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main(argv):
    if len(argv) >= 3 and argv[0] == "catalog":
        write_catalog(argv[1:])
        return 0
    if len(argv) >= 2 and argv[0] == "arguments":
        faults = [f for path in argv[1:] for f in argument_faults(path)]
    elif len(argv) == 3 and argv[0] == "complete":
        faults = completeness_faults(argv[1], argv[2])
    elif len(argv) == 3 and argv[0] == "marks":
        faults = unseen_marks(argv[1], argv[2])
    else:
        sys.exit(__doc__)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
