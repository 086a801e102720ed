#!/usr/bin/env python3
"""Runs the app on every road script and names each shown text a person could not read: a text
that holds a key of the localisation tables, a text with the text component's markup, a button
without a label, and a question (a view with a Yes, No or OK button) without its text.

usage: shown_texts.py APP SCRIPTS_DIR CONTENT_DIR DATA_DIR
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

# Typed scripts come on stdin and two-users scripts share one back end between two apps: both are
# run by their own tests. Scripts run after another one on its data folder: the same user starting the app again.
AFTER = {"returning-user.txt": "new-user.txt",
         "kept-profile-goal-again.txt": "kept-profile-goal.txt",
         "kept-routine-progress-again.txt": "kept-routine-progress.txt"}
# Those that play on the demo back end that keeps state.
KEEPING = ("kept-",)
# The tags the text component draws as styles.
MARKUP = re.compile(r"</?(align|alpha|b|color|cspace|font|font-weight|gradient|i|indent|line-height|line-indent|"
                    r"link|lowercase|margin|mark|mspace|nobr|pos|rotate|s|size|smallcaps|style|sub|sup|u|"
                    r"uppercase|voffset|width|br)(=[^>]*)?>", re.I)
ENTITY = re.compile(r"&(nbsp|amp|lt|gt|quot|apos|#[0-9]+|#x[0-9a-fA-F]+);")
VIEW = re.compile(r"^== (\S+) ==")
TEXT = re.compile(r'^\s+(?:[^"]+: )?"(.*)"$')
BUTTON = re.compile(r'^\s+\[([^\]]+)\]( (?:[^"]+: )?"(.*?)")?( \(can\'t tap\))?$')
TOGGLE = re.compile(r'^\s+\[[ x]\] (\S+)( "(.*?)")?( \(can\'t tap\))?$')
# Controls still without their label, and questions still without their text: known, each to be
# given its words; any other one fails.
KNOWN = set()
# The buttons of a view that asks a question.
ANSWER = re.compile(r"^(Yes|No|Ok)$")


def run(app, script, content, data, keeping):
    # Local noon whatever the machine's hour, as the script runs: the demo's badges go by the hour.
    env = dict(os.environ, APP_DATA_DIR=data, APP_CONTENT_DIR=content,
               TZ="NOON%d" % (time.gmtime().tm_hour - 12))
    demo = "--demo" if keeping else "--demo-fixed"
    done = subprocess.run([app, demo, "--script", script, "--fast"], env=env, capture_output=True, text=True,
                          timeout=120)
    return done.stdout


def faults(output, keys):
    found = []
    view = None
    asked = {}  # question view -> whether a text was seen in it
    texted = set()
    for line in output.splitlines():
        if m := VIEW.match(line):
            view = m.group(1)
            continue
        texts = []
        if m := TEXT.match(line):
            texts.append(m.group(1))
            texted.add(view)
        elif m := TOGGLE.match(line):
            if m.group(2) is not None:
                texts.append(m.group(3))
        elif m := BUTTON.match(line):
            if ANSWER.match(m.group(1)):
                asked.setdefault(view, False)
            if m.group(2) is None or not m.group(3).strip():
                if f"{view}: button {m.group(1).rstrip('0123456789')}" not in KNOWN:
                    found.append(f"{view}: button {m.group(1)} has no label")
            else:
                texts.append(m.group(3))
        for text in texts:
            if MARKUP.search(text) or ENTITY.search(text):
                found.append(f"{view}: markup in \"{text}\"")
            for word in re.findall(r"[A-Za-z0-9_]+/[A-Za-z0-9_ ]+", text):
                if word in keys or word.strip() in keys:
                    found.append(f"{view}: the key {word} shown in \"{text}\"")
            if text in keys:
                found.append(f"{view}: the key {text} shown")
    for view in asked:
        if view not in texted and f"{view}: a question" not in KNOWN:
            found.append(f"{view}: a question without its text")
    return found


def main():
    app, scripts_dir, content, data_root = sys.argv[1:5]
    with open(os.path.join(content, "localization", "en.json"), encoding="utf-8") as table:
        keys = set(json.load(table))
    scripts = sorted(f for f in os.listdir(scripts_dir)
                     if f.endswith(".txt") and not f.startswith(("typed-", "two-users-")) and f not in AFTER.values())
    shutil.rmtree(data_root, ignore_errors=True)

    def road(name):
        data = os.path.join(data_root, name)
        os.makedirs(data)
        first = [AFTER[name]] if name in AFTER else []
        output = ""
        for script in first + [name]:
            output += run(app, os.path.join(scripts_dir, script), content, data, script.startswith(KEEPING))
        return name, output

    # The first script of each pair is run with its second.
    roads = [s for s in scripts if s not in AFTER.values()]
    problems = {}
    with ThreadPoolExecutor(max_workers=3) as pool:
        for name, output in pool.map(road, roads):
            for fault in faults(output, keys):
                problems.setdefault(fault, name)
    for fault, name in sorted(problems.items()):
        print(f"{name}: {fault}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
