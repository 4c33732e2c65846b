#!/usr/bin/env python3
"""The checks of scripts/translations.py on small .ts files made here.

    translations_test.py PATH/TO/translations.py
"""
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../scripts/translations.py")
loader_spec = importlib.util.spec_from_file_location("translations", SCRIPT)
translations = importlib.util.module_from_spec(loader_spec)
loader_spec.loader.exec_module(translations)


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace("\t", '<byte value="x9"/>')


def ts_file(folder, messages, name="zelkor_en.ts"):
    """messages: (context, source, translation or None for unfinished, type) rows."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="en" sourcelanguage="ru">']
    contexts = {}
    for context, source, translation, kind in messages:
        contexts.setdefault(context, []).append((source, translation, kind))
    for context, rows in contexts.items():
        lines.append("<context>\n    <name>%s</name>" % context)
        for source, translation, kind in rows:
            numerus = isinstance(translation, list)
            lines.append('    <message%s>\n        <source>%s</source>' % (' numerus="yes"' if numerus else "", escape(source)))
            attribute = ' type="%s"' % kind if kind else ""
            if numerus:
                forms = "".join("<numerusform>%s</numerusform>" % escape(f) for f in translation)
                lines.append("        <translation%s>%s</translation>" % (attribute, forms))
            else:
                lines.append("        <translation%s>%s</translation>" % (attribute, escape(translation or "")))
            lines.append("    </message>")
        lines.append("</context>")
    lines.append("</TS>")
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return path


class ArgumentsTest(unittest.TestCase):
    CASES = [
        # (source, translation, faulty)
        ("Запись %1", "Record %1", False),
        ("%1 из %2", "%2 of %1", False),               # the order may change
        ("%1 и %1", "%1", False),                      # a repeated argument may be said once
        ("Запись %1", "Record", True),
        ("Запись %1", "Record %2", True),
        ("Запись %1, байт %2", "Record %1", True),
        ("Запись", "Record %1", True),
        ("%L1 байт", "%1 bytes", False),
        ("100% готово", "100% done", False),
        ("%10 штук", "%10 pieces", False),             # not an argument
        ("%n фраз", "%n phrases", False),
        ("%n фраз", "phrases", True),
        ("фразы", "%n phrases", True),
        ("Поле\tзначение", "Field\tvalue", False),
        ("Поле\tзначение", "Field value", True),
        ("Поле\t\tзначение", "Field\tvalue", True),
        ("<b>Жирный</b> текст", "<b>Bold</b> text", False),
        ("<b>Жирный</b> текст", "<B>Bold</B> text", False),
        ("<b>Жирный</b> текст", "<b>Bold text", True),
        ("<b>Жирный</b> текст", "<i>Bold</i> text", True),
        ("Строка<br>ещё", "Line<br/>more", False),
        ("a <a href=\"x\">ссылка</a>", "a <a href=\"y\">link</a>", False),  # attributes are the translator's
        ("Меньше < больше", "Less < more", False),
        ("", "", False),
    ]

    def test_each_case(self):
        with tempfile.TemporaryDirectory() as folder:
            for source, translation, faulty in self.CASES:
                path = ts_file(folder, [("C", source, translation, None)])
                faults = translations.argument_faults(path)
                self.assertEqual(bool(faults), faulty, (source, translation, faults))

    def test_unfinished_and_numerus(self):
        with tempfile.TemporaryDirectory() as folder:
            path = ts_file(folder, [
                ("C", "Запись %1", "Record", "unfinished"),       # not checked until finished
                ("C", "%n записей", ["%n record", "%n records"], None),
                ("C", "%n файлов", ["one file", "%n files"], None),  # every form keeps %n
            ])
            faults = translations.argument_faults(path)
            self.assertEqual(len(faults), 1, faults)
            self.assertIn("one file", faults[0])

    def test_catalog_is_refused_with_a_fault(self):
        with tempfile.TemporaryDirectory() as folder:
            good = ts_file(folder, [("C", "Запись %1", "Record %1", None)])
            out = os.path.join(folder, "Catalogs.cpp")
            ok = subprocess.run([sys.executable, SCRIPT, "catalog", out, good], capture_output=True, text=True)
            self.assertEqual(ok.returncode, 0, ok.stderr)
            with open(out, encoding="utf-8") as f:
                self.assertIn('"Record %1"', f.read())
            os.remove(out)
            bad = ts_file(folder, [("C", "Запись %1", "Record", None)])
            refused = subprocess.run([sys.executable, SCRIPT, "catalog", out, bad], capture_output=True, text=True)
            self.assertEqual(refused.returncode, 1)
            self.assertIn("Запись %1", refused.stderr)
            self.assertFalse(os.path.exists(out))


class CompletenessTest(unittest.TestCase):
    def check(self, listed, messages):
        with tempfile.TemporaryDirectory() as folder:
            ts = ts_file(folder, messages)
            contexts = os.path.join(folder, "complete-contexts.txt")
            with open(contexts, "w", encoding="utf-8") as f:
                f.write("# a comment\n\n" + "\n".join(listed) + "\n")
            return translations.completeness_faults(contexts, ts)

    def test_cases(self):
        done = ("Done", "Готово", "Done", None)
        cases = [
            # (listed contexts, messages, number of faults)
            (["Done"], [done], 0),
            ([], [("Open", "Открыть", None, "unfinished")], 0),                  # not listed yet
            (["Done"], [done, ("Done", "Ещё", None, "unfinished")], 1),
            (["Done"], [done, ("Done", "Ещё", "", None)], 1),                    # empty is not done
            (["Done"], [done, ("Done", "%n штук", ["%n piece", ""], None)], 1),  # a form left out
            (["Done"], [done, ("Done", "%n штук", ["%n piece", "%n pieces"], None)], 0),
            ([], [done, ("Other", "Старое", "Old", "vanished")], 1),             # vanished anywhere
            ([], [done, ("Other", "Старое", "Old", "obsolete")], 1),
            (["Done", "Gone"], [done], 1),                                      # a listed context without texts
            (["Done  # trailing comment"], [done, ("Done", "Ещё", None, "unfinished")], 1),
            (["*"], [done, ("Other", "Ещё", None, "unfinished"), ("Third", "Тоже", None, "unfinished")], 2),
            (["*"], [done, ("Other", "Ещё", "More", None)], 0),
            (["*", "Gone"], [done], 1),
        ]
        for listed, messages, count in cases:
            faults = self.check(listed, messages)
            self.assertEqual(len(faults), count, (listed, messages, faults))


class MarksTest(unittest.TestCase):
    def test_marks_missing_from_the_file_are_named(self):
        in_file = [("Tool", "Готово", "Done", None), ("Tool", "Строка\nвторая \"в кавычках\"", None, "unfinished"),
                   ("Tool", "раздва", None, "unfinished"), ("Codes", "Нож", None, "unfinished"),
                   ("Tool", "%n байт", None, "unfinished")]
        cases = [
            # (source code, number of marks not in the file)
            ('auto a = ZTR("Tool", "Готово");', 0),
            ('auto a = ZTR(\n    "Tool",\n    "Готово");', 0),
            ('auto a = ZTR("Tool", "Строка\\nвторая \\"в кавычках\\"");', 0),
            ('auto a = ZTR("Tool", "раз" "два");', 0),
            ('auto a = ZTR("Tool", "раз"\n      "два");', 0),
            ('auto a = ZTR_CODE("Codes", "Нож", "12");', 0),
            ('auto a = ZTR_N("Tool", "%n байт", nullptr, n);', 0),
            ('auto a = ZTR_N("Tool", "%n строк", nullptr, static_cast<long long>(n));', 1),
            ('auto a = ZTR_NOOP("Other", "Готово");', 1),
            ('auto a = ZTR("Tool", "Готово!");', 1),
            ('// ZTR("Tool", "Пример в комментарии")', 0),
            ('auto a = ZTR("Tool", "Нет"); auto b = ZTR_CODE_NOOP("Codes", "Вилка", "13");', 2),
        ]
        with tempfile.TemporaryDirectory() as folder:
            ts = ts_file(folder, in_file)
            src = os.path.join(folder, "src", "tool")
            os.makedirs(src)
            for code, count in cases:
                with open(os.path.join(src, "Code.cpp"), "w", encoding="utf-8") as f:
                    f.write(code + "\n")
                faults = translations.unseen_marks(os.path.join(folder, "src"), ts)
                self.assertEqual(len(faults), count, (code, faults))
                if count:
                    self.assertIn("Code.cpp:", faults[0])


class CatalogTest(unittest.TestCase):
    def test_c_strings(self):
        cases = [
            ("plain", '"plain"'),
            ('quote " and \\', '"quote \\" and \\\\"'),
            ("tab\tnew\nline", '"tab\\011new\\012line"'),
            ("??=", '"\\?\\?="'),
            ("Русский", '"Русский"'),
        ]
        for text, literal in cases:
            self.assertEqual(translations.c_string(text), literal)


if __name__ == "__main__":
    unittest.main(verbosity=1)
