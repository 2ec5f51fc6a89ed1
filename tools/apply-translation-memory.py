#!/usr/bin/env python3
"""Fills the translation catalogues from a translation memory, or the memory from the catalogues.

The memory is a folder of <language>.json files (cs.json, nb_NO.json, ...), each mapping a
translation context to its source texts and their translations:

    {"RangeView_Title": {"Close": "Schließen", ...},
     "RangeView_CatalogMode_SelectSessionStep": {"%n shot(s)": ["%n Schuss", "%n Schuss"]}}

A text with a disambiguation comment is keyed "source\\u0001comment". A text with "%n" holds its
plural forms as a list, in the order of the language's forms in Qt Linguist.

    apply-translation-memory.py apply MEMORY_DIR FILE.ts...
        Fills every unfinished entry whose context and source are in the memory. An entry whose
        source is in the memory only under other contexts, all with the same translation, takes
        that translation too and is listed as reused; with --strict it stays unfinished (filled
        in, for review in Qt Linguist). A translation whose placeholders (%1, %n, ...) differ from
        the source's, or with the wrong number of plural forms, is not used. Entries already
        finished in the catalogue are kept unless --overwrite is given.
    apply-translation-memory.py harvest MEMORY_DIR FILE.ts...
        Copies every finished translation of the catalogues into the memory (for translations
        made in Qt Linguist).

Run lupdate afterwards (tools/update-translations.sh does) to write the files in Qt's layout.
"""
import argparse
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:L?\d{1,2}|n)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def key_of(message):
    source = message.findtext("source") or ""
    comment = message.findtext("comment") or ""
    return source + ("\u0001" + comment if comment else "")


def load_memory(directory, language):
    path = os.path.join(directory, language + ".json")
    if not os.path.exists(path):
        return path, {}
    with open(path, encoding="utf-8") as f:
        return path, json.load(f)


def is_finished(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
        return False
    if message.get("numerus") == "yes":
        forms = translation.findall("numerusform")
        return bool(forms) and all((f.text or "") for f in forms)
    return bool(translation.text)


def fits(message, value):
    """Whether value can stand for the message: same kind, form count and placeholders."""
    source = message.findtext("source") or ""
    wanted = placeholders(source)
    if message.get("numerus") == "yes":
        forms = message.find("translation").findall("numerusform")
        if not isinstance(value, list) or len(value) != len(forms):
            return False
        # A form may leave out %n ("one shot"), but must not bring placeholders of its own.
        return all(set(placeholders(v)) <= set(wanted) and set(placeholders(v)) >= set(wanted) - {"%n"}
                   for v in value)
    return isinstance(value, str) and value != "" and placeholders(value) == wanted


def fill(message, value, finished):
    translation = message.find("translation")
    if finished:
        translation.attrib.pop("type", None)
    else:
        translation.set("type", "unfinished")
    if isinstance(value, list):
        for form, text in zip(translation.findall("numerusform"), value):
            form.text = text
    else:
        translation.text = value


def write_ts(tree, path):
    ET.indent(tree, space="    ")
    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")


def apply(args):
    status = 0
    for path in args.files:
        tree = ET.parse(path)
        language = tree.getroot().get("language")
        memory_path, memory = load_memory(args.memory, language)
        by_source = {}
        for context, texts in memory.items():
            for key, value in texts.items():
                by_source.setdefault(key, []).append(value)
        filled, reused, rejected, left = 0, [], [], []
        for context in tree.getroot().findall("context"):
            name = context.findtext("name")
            for message in context.findall("message"):
                if message.find("translation") is None:
                    ET.SubElement(message, "translation", type="unfinished")
                if is_finished(message) and not args.overwrite:
                    continue
                key = key_of(message)
                value = memory.get(name, {}).get(key)
                if value is not None:
                    if fits(message, value):
                        fill(message, value, True)
                        filled += 1
                        continue
                    rejected.append((name, key))
                candidates = [v for v in by_source.get(key, []) if fits(message, v)]
                if candidates and all(v == candidates[0] for v in candidates):
                    fill(message, candidates[0], not args.strict)
                    reused.append((name, key))
                    continue
                if not is_finished(message):
                    left.append((name, key))
        write_ts(tree, path)
        print(f"{os.path.basename(path)}: {filled} from the memory, {len(reused)} reused from "
              f"other contexts, {len(left)} without translation ({memory_path})")
        for name, key in reused:
            print(f"  reused{' (unfinished)' if args.strict else ''}: {name}: {key!r}")
        for name, key in rejected:
            print(f"  memory entry not used (placeholders or plural forms differ): {name}: {key!r}")
            status = 1
        if args.verbose:
            for name, key in left:
                print(f"  missing: {name}: {key!r}")
    return status


def harvest(args):
    for path in args.files:
        root = ET.parse(path).getroot()
        language = root.get("language")
        memory_path, memory = load_memory(args.memory, language)
        added = 0
        for context in root.findall("context"):
            name = context.findtext("name")
            for message in context.findall("message"):
                if not is_finished(message):
                    continue
                translation = message.find("translation")
                if message.get("numerus") == "yes":
                    value = [f.text for f in translation.findall("numerusform")]
                else:
                    value = translation.text
                texts = memory.setdefault(name, {})
                if texts.get(key_of(message)) != value:
                    texts[key_of(message)] = value
                    added += 1
        os.makedirs(args.memory, exist_ok=True)
        with open(memory_path, "w", encoding="utf-8") as f:
            json.dump(memory, f, ensure_ascii=False, indent=1, sort_keys=True)
            f.write("\n")
        print(f"{os.path.basename(path)}: {added} translations added to {memory_path}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["apply", "harvest"])
    parser.add_argument("memory", help="folder of the <language>.json files")
    parser.add_argument("files", nargs="+", help=".ts catalogues")
    parser.add_argument("--strict", action="store_true",
                        help="leave translations reused from other contexts unfinished")
    parser.add_argument("--overwrite", action="store_true",
                        help="replace finished translations by the memory's")
    parser.add_argument("-v", "--verbose", action="store_true", help="list texts left untranslated")
    args = parser.parse_args()
    return apply(args) if args.command == "apply" else harvest(args)


if __name__ == "__main__":
    sys.exit(main())
