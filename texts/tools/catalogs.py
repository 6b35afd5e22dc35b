#!/usr/bin/env python3
"""Checks the catalogs of texts/ and makes of them what the programs carry.

  catalogs.py check TEXTS CLDR
  catalogs.py generate TEXTS CLDR OUT

TEXTS is the catalogs' folder, CLDR the root of the CLDR data (its common/ folder inside).
`check` prints each fault of each catalog and fails when there is one: a key missing or not
English's, a placeholder that differs from English's, a plural category that CLDR gives the
language and the message lacks (or one it does not have), a message left as English outside
kept.txt, a text that is no MessageFormat. `generate` checks the same and writes into OUT:
  PluralRules.cpp     each language's plural rule, decimal sign and direction, from CLDR
  Catalogs.cpp        every catalog's messages, for the programs that carry them all
  site/TAG.json       each catalog's messages alone, as the page loads them
  site/en-XA.json     the pseudo-language, made from English
A language of languages.json without a catalog file yet is left out, and said so.
"""

import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

PSEUDO = "en-XA"
CATEGORIES = ("zero", "one", "two", "few", "many", "other")


class Fault(Exception):
    pass


# ------------------------------------------------------------------------------------------
# MessageFormat: a pattern is a list of parts; a part is a text, an argument
# ("arg", name), a plural or select ("plural"|"select", name, {selector: pattern}) or "#".


def parse(text):
    parts, at = _pattern(text, 0, False)
    if at != len(text):
        raise Fault("an unmatched '}' at %d" % at)
    return parts


def _pattern(text, at, in_plural):
    parts = []
    literal = []
    while at < len(text):
        c = text[at]
        if c == "'":
            if at + 1 < len(text) and text[at + 1] == "'":
                literal.append("'")
                at += 2
                continue
            if at + 1 < len(text) and (text[at + 1] in "{}" or (in_plural and text[at + 1] == "#")):
                end = text.find("'", at + 1)
                while end != -1 and end + 1 < len(text) and text[end + 1] == "'":
                    end = text.find("'", end + 2)
                if end == -1:
                    raise Fault("an unclosed quote")
                literal.append(text[at + 1 : end].replace("''", "'"))
                at = end + 1
                continue
            literal.append("'")
            at += 1
        elif c == "{":
            if literal:
                parts.append("".join(literal))
                literal = []
            part, at = _argument(text, at + 1)
            parts.append(part)
        elif c == "}":
            break
        elif c == "#" and in_plural:
            if literal:
                parts.append("".join(literal))
                literal = []
            parts.append(("#",))
            at += 1
        else:
            literal.append(c)
            at += 1
    if literal:
        parts.append("".join(literal))
    return parts, at


NAME = re.compile(r"\s*([A-Za-z][A-Za-z0-9_]*)\s*")


def _argument(text, at):
    match = NAME.match(text, at)
    if not match:
        raise Fault("a placeholder without a name at %d" % at)
    name = match.group(1)
    at = match.end()
    if at < len(text) and text[at] == "}":
        return ("arg", name), at + 1
    if at >= len(text) or text[at] != ",":
        raise Fault("a malformed placeholder {%s" % name)
    kind = NAME.match(text, at + 1)
    if not kind or kind.group(1) not in ("plural", "select"):
        raise Fault("{%s, ...}: only plural and select are known" % name)
    at = kind.end()
    if at >= len(text) or text[at] != ",":
        raise Fault("{%s, %s} without branches" % (name, kind.group(1)))
    at += 1
    branches = {}
    selector = re.compile(r"\s*(=\d+|[A-Za-z][A-Za-z0-9_]*)\s*\{")
    while True:
        while at < len(text) and text[at].isspace():
            at += 1
        if at < len(text) and text[at] == "}":
            break
        match = selector.match(text, at)
        if not match:
            raise Fault("{%s, %s}: a malformed branch" % (name, kind.group(1)))
        if match.group(1) in branches:
            raise Fault("{%s}: the branch %s twice" % (name, match.group(1)))
        pattern, at = _pattern(text, match.end(), kind.group(1) == "plural")
        if at >= len(text):
            raise Fault("{%s}: an unclosed branch" % name)
        branches[match.group(1)] = pattern
        at += 1
    if "other" not in branches:
        raise Fault("{%s, %s} without the branch other" % (name, kind.group(1)))
    return (kind.group(1), name, branches), at + 1


def placeholders(parts, found=None):
    found = set() if found is None else found
    for part in parts:
        if isinstance(part, tuple) and part[0] == "arg":
            found.add(part[1])
        elif isinstance(part, tuple) and part[0] in ("plural", "select"):
            found.add(part[1])
            for pattern in part[2].values():
                placeholders(pattern, found)
    return found


def plurals(parts, found=None):
    found = [] if found is None else found
    for part in parts:
        if isinstance(part, tuple) and part[0] in ("plural", "select"):
            if part[0] == "plural":
                found.append(part)
            for pattern in part[2].values():
                plurals(pattern, found)
    return found


def unparse(parts, in_plural=False):
    text = []
    for part in parts:
        if isinstance(part, str):
            quoted = part.replace("'", "''")
            if re.search(r"[{}]" if not in_plural else r"[{}#]", quoted):
                quoted = "'" + quoted + "'"
            text.append(quoted)
        elif part[0] == "#":
            text.append("#")
        elif part[0] == "arg":
            text.append("{%s}" % part[1])
        else:
            branches = " ".join(
                "%s {%s}" % (key, unparse(value, part[0] == "plural"))
                for key, value in part[2].items()
            )
            text.append("{%s, %s, %s}" % (part[1], part[0], branches))
    return "".join(text)


# ------------------------------------------------------------------------------------------
# CLDR


def cldr_language(tag):
    """The CLDR locale whose rules a tag of ours takes."""
    if tag.startswith("zh"):
        return "zh_Hant" if tag == "zh-Hant" else "zh"
    return tag.replace("-", "_")


def plural_rules(cldr):
    """{locale: {category: condition}} of CLDR's cardinal rules."""
    tree = ElementTree.parse(os.path.join(cldr, "common", "supplemental", "plurals.xml"))
    rules = {}
    for plurals in tree.getroot().iter("plurals"):
        if plurals.get("type", "cardinal") != "cardinal":
            continue
        for group in plurals.iter("pluralRules"):
            conditions = {}
            for rule in group.iter("pluralRule"):
                conditions[rule.get("count")] = rule.text.strip()
            for locale in group.get("locales").split():
                rules[locale] = conditions
    return rules


def rules_of(rules, tag):
    locale = cldr_language(tag)
    while locale not in rules and "_" in locale:
        locale = locale.rsplit("_", 1)[0]
    if locale not in rules:
        raise Fault("CLDR has no plural rules for %s" % tag)
    return rules[locale]


def decimal_sign(cldr, tag):
    """The decimal sign of the language's Latin digits."""
    locale = cldr_language(tag)
    while True:
        path = os.path.join(cldr, "common", "main", locale + ".xml")
        if os.path.exists(path):
            root = ElementTree.parse(path).getroot()
            for symbols in root.iter("symbols"):
                if symbols.get("numberSystem") == "latn" and symbols.get("alt") is None:
                    decimal = symbols.find("decimal")
                    if decimal is not None:
                        return decimal.text
        if "_" not in locale:
            break
        locale = locale.rsplit("_", 1)[0]
    path = os.path.join(cldr, "common", "main", "root.xml")
    root = ElementTree.parse(path).getroot()
    for symbols in root.iter("symbols"):
        if symbols.get("numberSystem") == "latn":
            return symbols.find("decimal").text
    raise Fault("CLDR has no decimal sign for %s" % tag)


# A condition of CLDR's rule syntax as a C++ expression of the integer n, or None where it can
# never hold. The programs' plurals count whole things, so the operands of the visible
# fraction (v, w, f, t, c, e) are 0, and relations of them are decided here.
def condition_cpp(condition):
    if not condition:
        return "true"
    ors = []
    for conjunction in condition.split(" or "):
        ands = []
        holds = True
        for relation in conjunction.split(" and "):
            match = re.fullmatch(r"\s*([niwvftce])\s*(?:%\s*(\d+))?\s*(!=|=)\s*([\d.,\s]+)", relation)
            if not match:
                raise Fault("a plural condition beyond the generator: %r" % relation)
            operand, modulo, operator, ranges = match.groups()
            items = [item.strip() for item in ranges.split(",")]
            if operand not in "ni":
                inside = any(
                    (int(item.split("..")[0]) <= 0 <= int(item.split("..")[1])) if ".." in item else int(item) == 0
                    for item in items
                )
                if inside != (operator == "="):
                    holds = False
                continue
            value = "n" if not modulo else "n %% %s" % modulo
            tests = []
            for item in items:
                if ".." in item:
                    low, high = item.split("..")
                    tests.append("(%s >= %s && %s <= %s)" % (value, low, value, high))
                else:
                    tests.append("%s == %s" % (value, item))
            test = tests[0] if len(tests) == 1 else "(%s)" % " || ".join(tests)
            if operator == "!=":
                test = "!(%s)" % test.strip("()") if len(tests) == 1 else "!%s" % test
            ands.append(test)
        if holds:
            ors.append(" && ".join(ands) if ands else "true")
    if not ors:
        return None
    if len(ors) == 1:
        return ors[0]
    return " || ".join("(%s)" % each if " && " in each else each for each in ors)


def integer_samples(rule):
    """The whole numbers of CLDR's @integer samples of a rule, ranges spelled out."""
    match = re.search(r"@integer([^@]*)", rule or "")
    samples = []
    for item in (match.group(1) if match else "").replace("…", "").split(","):
        item = item.strip()
        if not item:
            continue
        if "~" in item:
            low, high = item.split("~")
            samples += list(range(int(low), int(high) + 1))
        elif re.fullmatch(r"\d+", item):
            samples.append(int(item))
    return samples


# ------------------------------------------------------------------------------------------
# The catalogs


def read_json(path):
    with open(path, encoding="utf-8") as file:
        try:
            return json.load(file)
        except json.JSONDecodeError as error:
            raise Fault("%s: not JSON: %s" % (os.path.basename(path), error))


def messages_of(catalog):
    return {key: value for key, value in catalog.items() if not key.startswith("@")}


def read_kept(texts):
    kept = set()
    with open(os.path.join(texts, "kept.txt"), encoding="utf-8") as file:
        for line in file:
            line = line.strip()
            if line and not line.startswith("#"):
                kept.add(line)
    return kept


def check_catalog(tag, catalog, english, kept, rules):
    """The faults of one catalog, as lines to print."""
    faults = []
    if catalog.get("@@locale") != tag:
        faults.append('"@@locale" is %r, not %r' % (catalog.get("@@locale"), tag))
    messages = messages_of(catalog)
    for key in english:
        if key not in messages:
            faults.append("%s: missing" % key)
    for key in messages:
        if key not in english:
            faults.append("%s: not a key of English" % key)
    needed = set(rules_of(rules, tag)) | {"other"}
    for key, text in messages.items():
        if key not in english:
            continue
        if not isinstance(text, str):
            faults.append("%s: not a text" % key)
            continue
        try:
            parts = parse(text)
        except Fault as fault:
            faults.append("%s: %s" % (key, fault))
            continue
        source = parse(english[key])
        if placeholders(parts) != placeholders(source):
            faults.append(
                "%s: placeholders {%s}, English has {%s}"
                % (key, ", ".join(sorted(placeholders(parts))), ", ".join(sorted(placeholders(source))))
            )
        for plural in plurals(parts):
            categories = {each for each in plural[2] if not each.startswith("=")}
            for category in sorted(needed - categories, key=CATEGORIES.index):
                faults.append("%s: {%s} lacks the plural category %s" % (key, plural[1], category))
            for category in sorted(categories - needed):
                faults.append("%s: {%s} has the category %s, which %s does not use" % (key, plural[1], category, tag))
        if tag != "en" and text == english[key] and key not in kept:
            faults.append("%s: the same as English" % key)
    return faults


def languages(texts):
    return read_json(os.path.join(texts, "languages.json"))


def load(texts, cldr):
    """The catalogs present, in languages.json's order, checked: [(language, messages)]."""
    rules = plural_rules(cldr)
    english_catalog = read_json(os.path.join(texts, "en.json"))
    english = messages_of(english_catalog)
    kept = read_kept(texts)
    faults = []
    present = []
    for language in languages(texts):
        tag = language["tag"]
        path = os.path.join(texts, tag + ".json")
        if not os.path.exists(path):
            print("catalogs: no %s.json yet: %s is left out" % (tag, language["name"]), file=sys.stderr)
            continue
        try:
            catalog = read_json(path)
            faults += ["%s.json: %s" % (tag, each) for each in check_catalog(tag, catalog, english, kept, rules)]
        except Fault as fault:
            faults.append(str(fault))
            continue
        present.append((language, messages_of(catalog)))
    for key in kept:
        if key not in english:
            faults.append("kept.txt: %s is not a key of English" % key)
    if faults:
        raise Fault("\n".join(faults))
    return present, rules


# ------------------------------------------------------------------------------------------
# The pseudo-language: every text accented, bracketed and about 40 % longer, so that a text
# that does not come from the catalog stands out, and one that grows does not spill.

ACCENTED = dict(zip("aceinousyACEINOUSY", "àçéîñöûšýÀÇÉÎÑÖÛŠÝ"))


def pseudo_text(text):
    accented = "".join(ACCENTED.get(c, c) for c in text)
    letters = sum(1 for c in text if c.isalpha())
    return accented + "·" * ((letters * 2 + 4) // 5) if letters else accented


def pseudo_parts(parts):
    result = []
    for part in parts:
        if isinstance(part, str):
            result.append(pseudo_text(part))
        elif part[0] in ("plural", "select"):
            result.append((part[0], part[1], {k: pseudo_parts(v) for k, v in part[2].items()}))
        else:
            result.append(part)
    return result


def pseudo(english):
    return {key: "⟦" + unparse(pseudo_parts(parse(text))) + "⟧" for key, text in english.items()}


# ------------------------------------------------------------------------------------------
# Output


def cpp_string(text):
    data = text.encode("utf-8")
    out = []
    for byte in data:
        if byte in (0x22, 0x5C):
            out.append("\\" + chr(byte))
        elif 0x20 <= byte < 0x7F and byte != 0x3F:
            out.append(chr(byte))
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as file:
            old = file.read()
    if old != text:
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)


HEADER = "// Made by texts/tools/catalogs.py from the catalogs and CLDR's data: not to be edited.\n"


def generate(texts, cldr, out):
    present, rules = load(texts, cldr)
    english = dict(present[0][1])
    with_pseudo = present + [({"tag": PSEUDO, "name": PSEUDO}, pseudo(english))]

    rule_lines = [HEADER, '#include "texts/LanguageData.h"\n', "namespace texts {\n", "namespace {\n"]
    table = []
    samples = []
    for language, _ in with_pseudo:
        tag = language["tag"]
        source = "en" if tag == PSEUDO else tag
        conditions = rules_of(rules, source)
        name = re.sub(r"\W", "_", tag)
        rule_lines.append("PluralCategory Plural_%s(long long n) {" % name)
        rule_lines.append("  n = n < 0 ? -n : n;")
        for category in CATEGORIES:
            if category != "other" and category in conditions:
                condition = condition_cpp(conditions[category].split("@")[0].strip())
                if condition:
                    rule_lines.append("  if (%s)\n    return PluralCategory::%s;" % (condition, category.capitalize()))
            if category in conditions:
                samples.append(
                "    {%s, PluralCategory::%s, {%s}},"
                % (cpp_string(tag), category.capitalize(), ", ".join(map(str, integer_samples(conditions.get(category)))))
            )
        rule_lines.append("  return PluralCategory::Other;\n}\n")
        table.append(
            "    {%s, %s, %s, %s, Plural_%s},"
            % (
                cpp_string(tag),
                cpp_string(language["name"]),
                cpp_string(decimal_sign(cldr, source)),
                "true" if language.get("dir") == "rtl" else "false",
                name,
            )
        )
    rule_lines.append("} // namespace\n")
    rule_lines.append("const std::vector<LanguageData>& Languages() {")
    rule_lines.append("  static const std::vector<LanguageData> languages = {")
    rule_lines += table
    rule_lines.append("  };\n  return languages;\n}\n")
    rule_lines.append("} // namespace texts\n")
    write(os.path.join(out, "PluralRules.cpp"), "\n".join(rule_lines))
    # CLDR's own examples of each category, for the test of the rules made of it.
    write(os.path.join(out, "PluralSamples.inc"), HEADER + "\n".join(samples) + "\n")

    catalog_lines = [HEADER, '#include "texts/EmbeddedCatalogs.h"\n', "namespace texts {\n"]
    catalog_lines.append("const std::vector<EmbeddedCatalog>& EmbeddedCatalogs() {")
    catalog_lines.append("  static const std::vector<EmbeddedCatalog> catalogs = {")
    for language, messages in with_pseudo:
        catalog_lines.append("      {%s,\n       {" % cpp_string(language["tag"]))
        for key in english:
            catalog_lines.append("           {%s, %s}," % (cpp_string(key), cpp_string(messages[key])))
        catalog_lines.append("       }},")
    catalog_lines.append("  };\n  return catalogs;\n}\n")
    catalog_lines.append("} // namespace texts\n")
    write(os.path.join(out, "Catalogs.cpp"), "\n".join(catalog_lines))

    # The page needs no message of zedcfg's.
    for language, messages in with_pseudo:
        ordered = {key: messages[key] for key in english if not key.startswith("cli.")}
        write(
            os.path.join(out, "site", language["tag"] + ".json"),
            json.dumps(ordered, ensure_ascii=False, separators=(",", ":")) + "\n",
        )
    write(
        os.path.join(out, "site", "languages.json"),
        json.dumps(
            [
                {"tag": language["tag"], "name": language["name"], **({"dir": "rtl"} if language.get("dir") else {})}
                for language, _ in present
            ],
            ensure_ascii=False,
            separators=(",", ":"),
        )
        + "\n",
    )


def main(argv):
    try:
        if len(argv) == 4 and argv[1] == "check":
            load(argv[2], argv[3])
        elif len(argv) == 5 and argv[1] == "generate":
            generate(argv[2], argv[3], argv[4])
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except Fault as fault:
        print("catalogs: the catalogs are not right:\n%s" % fault, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
