#!/usr/bin/env python3
"""Holds the #include "..." lines of the layer folders to the layer order.

Headers are included from the repository root ("engine/core/runtime.h"), so
the first path component of an include names its layer and the second its
folder inside the layer. The check fails (exit 1), one line per problem, when
  - a file includes a higher layer;
  - folders of a layer include each other in a circle;
  - a layer's doc lists its folders bottom-up in a block fenced by ```folders
    and a folder includes one listed after it, or a folder with source files
    is not listed ("." stands for the files directly in the layer folder);
  - a game includes another game other than the shared games/g67/.
tests/ and bench/ are not checked.
"""

import argparse
import posixpath
import re
import sys
from dataclasses import dataclass
from pathlib import Path

LAYERS = ["engine", "device", "frame", "template", "gameplay", "idle", "brainrot", "games", "app"]
RANK = {name: rank for rank, name in enumerate(LAYERS)}
SHARED_GAME = "g67"
ROOT_FOLDER = "."
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_and_folder(path):
    """("frame", "hub") for "frame/hub/hub.h", ("device", ".") for "device/x.h"."""
    parts = path.split("/")
    return parts[0], parts[1] if len(parts) > 2 else ROOT_FOLDER


@dataclass
class Include:
    file: str
    line: int
    target: str

    def where(self):
        return f"{self.file}:{self.line}"

    def source(self):
        return layer_and_folder(self.file)

    def destination(self):
        return layer_and_folder(self.target)


def read_tree(root):
    """Every source file of the layers, and every quoted include in them."""
    files, includes = [], []
    for layer in LAYERS:
        if not (root / layer).is_dir():
            continue
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            name = path.relative_to(root).as_posix()
            files.append(name)
            with open(path, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if match:
                        includes.append(Include(name, number, posixpath.normpath(match.group(1))))
    return files, includes


def inside_layer(includes):
    """Includes from one folder of a layer into another folder of the same layer."""
    for include in includes:
        (layer, folder), (to_layer, to_folder) = include.source(), include.destination()
        if layer == to_layer and folder != to_folder:
            yield layer, folder, to_folder, include


def upward(includes):
    for include in includes:
        (layer, _), (to_layer, _) = include.source(), include.destination()
        if to_layer in RANK and RANK[to_layer] > RANK[layer]:
            yield f'{include.where()}: includes "{include.target}": {to_layer} is a higher layer than {layer}'


def between_games(includes):
    for layer, game, other, include in inside_layer(includes):
        if layer == "games" and ROOT_FOLDER not in (game, other) and other != SHARED_GAME:
            yield (f'{include.where()}: game {game} includes game {other} ("{include.target}"); '
                   f"games share code only through games/{SHARED_GAME}/")


def reachable(graph, start):
    seen, todo = set(), [start]
    while todo:
        for nxt in graph.get(todo.pop(), ()):
            if nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return seen


def circles(includes):
    """One problem per group of folders that reach each other, with one include per edge."""
    edges = {}
    for layer, folder, to_folder, include in inside_layer(includes):
        edges.setdefault((layer, folder, to_folder), include)
    for layer in LAYERS:
        graph = {}
        for (edge_layer, folder, to_folder) in edges:
            if edge_layer == layer:
                graph.setdefault(folder, set()).add(to_folder)
        placed = set()
        for folder in sorted(graph):
            if folder in placed:
                continue
            group = {other for other in reachable(graph, folder) if folder in reachable(graph, other)}
            placed |= group
            if len(group) < 2:
                continue
            lines = [f"{layer}: folders {', '.join(sorted(group))} include each other in a circle:"]
            for (edge_layer, a, b), include in sorted(edges.items(), key=lambda item: item[0]):
                if edge_layer == layer and a in group and b in group:
                    lines.append(f"  {include.where()}: {a} -> {b}")
            yield "\n".join(lines)


def listed_folders(root, layer):
    """The folders a layer's doc lists bottom-up, or None when it lists none."""
    doc = root / "docs" / f"{layer}.md"
    if not doc.is_file():
        return None
    lines = [line.rstrip() for line in doc.read_text(encoding="utf-8").splitlines()]
    if "```folders" not in lines:
        return None
    listed = []
    for line in lines[lines.index("```folders") + 1:]:
        if line.startswith("```"):
            break
        if line.strip():
            listed.append(line.strip())
    return listed


def against_docs(root, files, includes):
    positions = {}
    for layer in LAYERS:
        listed = listed_folders(root, layer)
        if listed is not None:
            positions[layer] = {}
            for i, name in enumerate(listed):
                positions[layer].setdefault(name, i)
    for layer, position in positions.items():
        present = {folder for in_layer, folder in map(layer_and_folder, files) if in_layer == layer}
        for folder in sorted(present):
            if folder not in position:
                shown = f"{layer}/{folder}/" if folder != ROOT_FOLDER else f'{layer}/ (its own files, ".")'
                yield f"{shown}: not listed in docs/{layer}.md"
    for layer, folder, to_folder, include in inside_layer(includes):
        position = positions.get(layer, {})
        if folder in position and to_folder in position and position[to_folder] > position[folder]:
            yield (f"{include.where()}: {layer} folder {folder} includes {to_folder}, "
                   f"which docs/{layer}.md lists after it")


def main():
    parser = argparse.ArgumentParser(description="Checks the includes of the layer folders.")
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent,
                        help="repository root, the include root (default: the one holding this script)")
    root = parser.parse_args().root
    if not any((root / layer).is_dir() for layer in LAYERS):
        parser.error(f"{root} holds none of the layer folders")
    files, includes = read_tree(root)
    problems = [*upward(includes), *between_games(includes), *against_docs(root, files, includes),
                *circles(includes)]
    for problem in problems:
        print(problem)
    found = f"{len(problems)} problem{'s' * (len(problems) > 1)}" if problems else "no problems"
    print(f"includes: {len(files)} files, {len(includes)} includes, {found}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
