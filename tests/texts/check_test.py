#!/usr/bin/env python3
"""The check of the catalogs, on copies of the real ones with one fault each.

  check_test.py TEXTS CLDR
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TEXTS, CLDR = sys.argv[1], sys.argv[2]
TOOL = os.path.join(TEXTS, "tools", "catalogs.py")


class CatalogCheck(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        for name in ("en.json", "de.json", "pl.json", "ja.json", "languages.json", "kept.txt"):
            shutil.copy(os.path.join(TEXTS, name), self.folder)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def edit(self, tag, change):
        path = os.path.join(self.folder, tag + ".json")
        with open(path, encoding="utf-8") as file:
            catalog = json.load(file)
        change(catalog)
        with open(path, "w", encoding="utf-8") as file:
            json.dump(catalog, file, ensure_ascii=False)

    def check(self):
        run = subprocess.run(
            [sys.executable, TOOL, "check", self.folder, CLDR], capture_output=True, text=True
        )
        return run.returncode, run.stderr

    def test_the_real_catalogs_pass(self):
        status, errors = self.check()
        self.assertEqual(status, 0, errors)

    def test_each_fault_is_named_with_its_catalog_and_key(self):
        def setter(key, text):
            return lambda catalog: catalog.__setitem__(key, text)

        cases = [
            ("de", lambda c: c.pop("page.reload"), "de.json: page.reload: missing"),
            ("de", setter("page.extra", "Extra"), "de.json: page.extra: not a key of English"),
            ("de", setter("page.card.title", "Kartenordner: {ordner}"),
             "de.json: page.card.title: placeholders {ordner}, English has {folder}"),
            ("de", setter("page.card.title", "Kartenordner"),
             "de.json: page.card.title: placeholders {}, English has {folder}"),
            ("de", setter("page.reload", "Reload"), "de.json: page.reload: the same as English"),
            ("de", setter("page.reload", "{oops"), "de.json: page.reload: "),
            ("pl", setter("page.cue.spoken", "{seconds, plural, one {# sekunda} other {# sekundy}}"),
             "pl.json: page.cue.spoken: {seconds} lacks the plural category few"),
            ("ja", setter("page.cue.spoken", "{seconds, plural, one {#秒} other {#秒}}"),
             "ja.json: page.cue.spoken: {seconds} has the category one, which ja does not use"),
            ("de", setter("@@locale", "fr"), "de.json: \"@@locale\" is 'fr', not 'de'"),
        ]
        for tag, change, fault in cases:
            with self.subTest(fault=fault):
                self.tearDown()
                self.setUp()
                self.edit(tag, change)
                status, errors = self.check()
                self.assertEqual(status, 1)
                self.assertIn(fault, errors)

    def test_a_kept_message_may_stay_english(self):
        self.edit("de", lambda c: c.__setitem__("core.seconds", "{value} s"))
        status, errors = self.check()
        self.assertEqual(status, 0, errors)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
