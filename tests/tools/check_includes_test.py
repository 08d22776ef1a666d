#!/usr/bin/env python3
"""scripts/check_includes.py on small trees written to a temporary folder."""

import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check_includes.py"


def includes(*targets):
    return "".join(f'#include "{target}"\n' for target in targets)


class CheckIncludesTest(unittest.TestCase):
    def run_on(self, files):
        """Writes {path: text} under a fresh root, runs the check there; (exit code, lines)."""
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                path = Path(root) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            done = subprocess.run([sys.executable, str(SCRIPT), "--root", root],
                                  capture_output=True, text=True, check=False)
        self.assertEqual(done.stderr, "")
        return done.returncode, done.stdout.splitlines()

    def assert_fails_with(self, files, *expected):
        code, lines = self.run_on(files)
        self.assertEqual(code, 1, lines)
        for text in expected:
            self.assertTrue(any(text in line for line in lines), f"{text!r} not in {lines}")
        return lines

    def test_a_clean_tree_passes(self):
        code, lines = self.run_on({
            "engine/core/object.h": "#pragma once\n#include <vector>\n",
            "engine/prefs/prefs.h": includes("engine/core/object.h"),
            "device/core/scheduler.h": includes("engine/core/object.h"),
            "device/services.cpp": includes("device/core/scheduler.h", "engine/prefs/prefs.h"),
            "frame/save/store.cpp": includes("frame/save/store.h", "device/services.h"),
            "frame/save/store.h": "",
            "games/g67/shared.h": includes("frame/save/store.h"),
            "games/tsunami/wave.cpp": includes("games/g67/shared.h", "games/tsunami/wave.h"),
            "games/tsunami/wave.h": "",
            "app/main.cpp": includes("games/tsunami/wave.h", "engine/core/object.h"),
            # Tests and benchmarks may include anything.
            "tests/engine/object_test.cpp": includes("app/main.cpp"),
            "docs/device.md": "# Device\n\n```folders\ncore\n.\n```\n",
        })
        self.assertEqual(code, 0, lines)
        self.assertEqual(lines, ["includes: 10 files, 11 includes, no problems"])

    def test_a_root_without_layer_folders_is_an_error_not_a_pass(self):
        with tempfile.TemporaryDirectory() as root:
            done = subprocess.run([sys.executable, str(SCRIPT), "--root", root],
                                  capture_output=True, text=True, check=False)
        self.assertEqual(done.returncode, 2)
        self.assertIn("holds none of the layer folders", done.stderr)

    def test_an_include_of_a_higher_layer_names_the_file_and_line(self):
        cases = [
            ("engine/core/runtime.cpp", "frame/hub/hub.h", "frame is a higher layer than engine"),
            ("device/ads/sdk.h", "device/../template/states/run.h", "template is a higher layer than device"),
            ("games/dig/tool.h", "app/options.h", "app is a higher layer than games"),
        ]
        for source, target, reason in cases:
            with self.subTest(source=source, target=target):
                self.assert_fails_with({source: "#pragma once\n\n" + includes(target)},
                                       f"{source}:3: ", reason)

    def test_two_folders_in_a_circle_are_named_with_an_include_for_each_edge(self):
        lines = self.assert_fails_with({
            "engine/core/runtime.cpp": includes("engine/math/math.h", "engine/prefs/prefs.h"),
            "engine/math/math.h": "",
            "engine/prefs/prefs.h": "\n" + includes("engine/core/runtime.h"),
            "engine/prefs/database.cpp": includes("engine/core/runtime.h"),
        }, "engine: folders core, prefs include each other in a circle")
        self.assertIn("  engine/core/runtime.cpp:2: core -> prefs", lines)
        self.assertIn("  engine/prefs/database.cpp:1: prefs -> core", lines)
        self.assertFalse(any("math" in line for line in lines), lines)
        self.assertEqual(lines[-1], "includes: 4 files, 4 includes, 1 problem")

    def test_a_longer_circle_is_one_problem_naming_every_folder(self):
        self.assert_fails_with({
            "frame/ads/a.cpp": includes("frame/boot/b.h"),
            "frame/boot/b.h": includes("frame/save/c.h"),
            "frame/save/c.h": includes("frame/ads/a.h"),
            "frame/pool/d.h": includes("frame/ads/a.h"),
        }, "frame: folders ads, boot, save include each other in a circle",
            ", 1 problem")

    FOLDERS_DOC = "# Template\n\nBottom-up:\n\n```folders\nstate\n\nstates\n```\n"

    def test_an_include_against_the_listed_order_names_both_folders(self):
        self.assert_fails_with({
            "docs/template.md": self.FOLDERS_DOC,
            "template/states/run.h": includes("template/state/machine.h"),
            "template/state/machine.cpp": "\n" + includes("template/state/machine.h", "template/states/run.h"),
        }, "template/state/machine.cpp:3: template folder state includes states, "
           "which docs/template.md lists after it")

    def test_a_folder_missing_from_the_list_fails(self):
        lines = self.assert_fails_with({
            "docs/template.md": self.FOLDERS_DOC,
            "template/state/machine.h": "",
            "template/states/run.h": includes("template/state/machine.h"),
            "template/gear/gear.h": includes("template/state/machine.h"),
            "template/helpers.h": "",
        }, "template/gear/: not listed in docs/template.md",
            'template/ (its own files, "."): not listed in docs/template.md')
        self.assertEqual(len(lines), 3, lines)

    def test_without_a_folders_block_only_circles_count(self):
        files = {
            "docs/template.md": "# Template\n\n```\nstates\nstate\n```\n",
            "template/state/machine.h": "",
            "template/states/run.h": includes("template/state/machine.h"),
            "template/gear/gear.h": includes("template/states/run.h"),
        }
        self.assertEqual(self.run_on(files)[0], 0)

    def test_games_share_code_only_through_g67(self):
        cases = [
            ("games/dig/tool.cpp", "games/g67/hud.h", True),
            ("games/dig/tool.cpp", "games/dig/tool.h", True),
            ("games/dig/tool.cpp", "games/slide/ramp.h", False),
            ("games/g67/hud.cpp", "games/slide/ramp.h", False),
        ]
        for source, target, passes in cases:
            with self.subTest(source=source, target=target):
                files = {source: includes(target), target: ""}
                if passes:
                    self.assertEqual(self.run_on(files)[0], 0)
                else:
                    self.assert_fails_with(files, f"{source}:1: game ", f'"{target}"')


if __name__ == "__main__":
    unittest.main()
