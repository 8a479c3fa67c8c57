#!/usr/bin/env python3
"""Makes scene files show in Tiled what the player sees, and writes them as Tiled itself saves them.

Usage (from the tree's root, after a build):

    tools/tiled_scene.py scenes/room_juego6.tmj [more scenes…]
    tools/tiled_scene.py --tileset-only          # after adding or removing sprite frames
    tools/tiled_scene.py --check                 # fails when a tileset or a scene is not up to date

Options: --game PATH (the built game, default build/release/brindavo), --root DIR (the tree).

Every art folder with sprites (core/art, kit/art, overlays/art, hub/art, screens/art,
missions/missionNN/art, …) has its own image-collection tileset beside the art, <folder>/art/tiles.tsj:
one tile per frame (<sprite>/<N>.svg, relative to the tileset). A branch that adds a mission's art
touches only that mission's tileset, so branches merge without renumbering each other's tiles.

Write a new scene however is handiest (by hand, or in Tiled with point objects whose class is the
kind), then run this on it. It
  1. brings every tileset up to date, keeping the number of every tile already there and giving new
     frames new numbers, so no scene has to change when art is added;
  2. turns each point object of a kind with a sprite into a tile object of that sprite's frame
     (the "frame" value) at the place, scale and turn the game draws it (the "xscale", "yscale" and
     "angle" values, or Tiled's rotation), minding that Tiled anchors a tile object at its
     bottom-left corner and turns it about that corner while the game uses the sprite's origin;
  3. turns each point object of a wall or floor kind (one derived from surface_block) into a
     rectangle the size of its kind's sprite box as the values scale it;
  4. moves a "visible" value onto Tiled's own visible flag;
  5. names in the scene only the tilesets its tiles come from, shared folders' first and a mission's
     last, each starting where Tiled's own saving would start it (after the highest tile number of the
     one before), and renumbers the tile objects to match: existing tiles are read through whatever
     tilesets the scene named before, so it is safe to run again;
  6. has Tiled write the file (tiled --export-map), so that the first save from Tiled changes nothing.
The game reads all of these back to the very same positions. Kinds without a sprite (controllers)
stay points. The kinds and their sprites come from the game itself (brindavo --export-kinds).

--tileset-only does steps 1 and 5 for every scene: when a shared tileset gains frames, the scenes that
name another tileset after it are renumbered. --check changes nothing and says which tileset or scene
is out of date.
"""
import argparse
import json
import math
import os
import re
import subprocess
import sys
import tempfile

ART_FOLDERS = ["core", "kit", "overlays", "hub", "screens", "missions", "scenes", "assets"]
TILESET_FILE = "tiles.tsj"
ENGINE_VALUES = ("frame", "xscale", "yscale", "angle")
FLIP_BITS = 0xF0000000


def tiled_env():
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env.setdefault("XDG_RUNTIME_DIR", tempfile.gettempdir())
    return env


def svg_size(path):
    with open(path, encoding="utf-8") as f:
        head = f.read(4096)
    tag = re.search(r"<svg\b[^>]*>", head, re.S)
    if not tag:
        raise SystemExit(f"{path}: no <svg> element")
    attrs = dict(re.findall(r'(\w+)\s*=\s*"([^"]*)"', tag.group(0)))
    if "width" in attrs and "height" in attrs:
        return round(float(re.sub("px$", "", attrs["width"]))), round(float(re.sub("px$", "", attrs["height"])))
    box = [float(v) for v in re.split(r"[\s,]+", attrs["viewBox"].strip())]
    return round(box[2]), round(box[3])


def find_sprites(root):
    """{sprite: {"frames": [path…], "size": (w, h), "origin": (x, y), "box": (l, t, r, b), "art": dir}}"""
    sprites = {}
    for folder in ART_FOLDERS:
        for here, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            if os.path.basename(os.path.dirname(here)) != "art":
                continue
            frames = sorted((f for f in files if re.fullmatch(r"\d+\.svg", f)), key=lambda f: int(f[:-4]))
            if not frames:
                continue
            name = os.path.basename(here)
            if name in sprites:
                raise SystemExit(f"{here}: sprite {name} is also in {os.path.dirname(sprites[name]['frames'][0])}")
            w, h = svg_size(os.path.join(here, frames[0]))
            geometry = {}
            if os.path.exists(os.path.join(here, "sprite.json")):
                with open(os.path.join(here, "sprite.json"), encoding="utf-8") as f:
                    geometry = json.load(f)
            sprites[name] = {
                "frames": [os.path.normpath(os.path.join(here, f)) for f in frames],
                "size": (w, h),
                "origin": tuple(geometry.get("origin", (w / 2, h / 2))),
                "box": tuple(geometry.get("box", (0, 0, w, h))),
                "art": os.path.normpath(os.path.dirname(here)),
            }
    return sprites


def read_json(path):
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def tileset_json(art, sprites, old):
    """The tileset of one art folder with every frame in it; tiles keep their numbers, new frames get
    new ones."""
    by_image = {t["image"]: t["id"] for t in (old or {}).get("tiles", [])}
    next_id = max(by_image.values(), default=-1) + 1
    tiles = []
    for name in sorted(n for n in sprites if sprites[n]["art"] == art):
        w, h = sprites[name]["size"]
        for path in sprites[name]["frames"]:
            image = os.path.relpath(path, art)
            if image not in by_image:
                by_image[image] = next_id
                next_id += 1
            tiles.append({"id": by_image[image], "image": image, "imagewidth": w, "imageheight": h})
    tiles.sort(key=lambda t: t["id"])
    return {
        "type": "tileset", "name": os.path.basename(os.path.dirname(art)), "columns": 0, "margin": 0,
        "spacing": 0, "tilewidth": max(t["imagewidth"] for t in tiles),
        "tileheight": max(t["imageheight"] for t in tiles), "tilecount": len(tiles),
        "objectalignment": "bottomleft", "grid": {"orientation": "orthogonal", "width": 1, "height": 1},
        "tiles": tiles,
    }


def fresh_tilesets(sprites):
    """{tileset path: its up-to-date content}, one per art folder that has sprites."""
    arts = sorted({s["art"] for s in sprites.values()})
    return {os.path.join(a, TILESET_FILE): tileset_json(a, sprites, read_json(os.path.join(a, TILESET_FILE)))
            for a in arts}


def tileset_order(root, path):
    """Shared folders' tilesets come before the missions': a mission's scene lists its own tileset last,
    so its growing never moves the numbers of the tiles before it."""
    top = os.path.relpath(path, root).split(os.sep)[0]
    return (ART_FOLDERS.index(top) if top in ART_FOLDERS else len(ART_FOLDERS), os.path.relpath(path, root))


def tiled_export(kind, data, target):
    """Writes data at target the way Tiled saves it."""
    folder = os.path.dirname(os.path.abspath(target))
    with tempfile.NamedTemporaryFile("w", suffix=os.path.splitext(target)[1], dir=folder, delete=False) as f:
        json.dump(data, f, indent=1)
        raw = f.name
    try:
        subprocess.run(["tiled", f"--export-{kind}", "json", raw, target], check=True, env=tiled_env(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    finally:
        os.remove(raw)


def turn(angle_deg, dx, dy):
    """A vector in an instance's own frame, turned counter-clockwise on a y-down screen."""
    a = math.radians(angle_deg)
    return dx * math.cos(a) + dy * math.sin(a), -dx * math.sin(a) + dy * math.cos(a)


def tidy(v):
    v = round(v, 6)
    return 0 if v == 0 else (int(v) if v == int(v) else v)


def take_values(obj):
    """Removes and returns the engine's own values of a point object (frame, scales, angle)."""
    props = obj.get("properties", [])
    values = {p["name"]: p["value"] for p in props if p["name"] in ENGINE_VALUES}
    obj["properties"] = [p for p in props if p["name"] not in ENGINE_VALUES]
    if not obj["properties"]:
        del obj["properties"]
    angle = values.get("angle", -obj.get("rotation", 0))
    return float(values.get("frame", 0)), float(values.get("xscale", 1)), float(values.get("yscale", 1)), angle


def convert_object(obj, kinds, sprites, where):
    props = obj.get("properties", [])
    for p in [p for p in props if p["name"] == "visible"]:
        obj["visible"] = bool(p["value"])
        props.remove(p)
    if "properties" in obj and not props:
        del obj["properties"]
    if "gid" in obj or obj.get("width", 0) > 0 and not obj.get("point"):
        return  # already a tile or a rectangle
    kind = kinds.get(obj.get("type") or obj.get("class"))
    if kind is None:
        raise SystemExit(f"{where}: object {obj.get('id')}: unknown kind {obj.get('type') or obj.get('class')}")
    if not kind["sprite"]:
        return
    s = sprites[kind["sprite"]]
    frame, sx, sy, angle = take_values(obj)
    (w, h), (ox, oy) = s["size"], s["origin"]
    obj.pop("point", None)
    if "surface_block" in kind["parents"]:
        l, t, r, b = s["box"]
        if sx <= 0 or sy <= 0:
            raise SystemExit(f"{where}: object {obj['id']}: a wall or floor cannot be mirrored")
        dx, dy = turn(angle, (l - ox) * sx, (t - oy) * sy)
        obj.update(width=tidy((r - l) * sx), height=tidy((b - t) * sy))
    else:
        shown = int(math.floor(frame)) % len(s["frames"])
        if shown != frame:
            raise SystemExit(f"{where}: object {obj['id']}: frame {frame} is not a whole frame")
        flips = (0x80000000 if sx < 0 else 0) | (0x40000000 if sy < 0 else 0)
        gid = TileRef(s["frames"][shown], flips)
        tw, th = w * abs(sx), h * abs(sy)
        dx, dy = turn(angle, -ox * sx - (tw if sx < 0 else 0), -oy * sy + (0 if sy < 0 else th))
        obj.update(gid=gid, width=tidy(tw), height=tidy(th))
    obj.update(x=tidy(obj["x"] + dx), y=tidy(obj["y"] + dy), rotation=tidy(-angle))


class TileRef:
    """A tile object's frame, by its image, until the scene's tilesets are laid out."""

    def __init__(self, image, flips):
        self.image, self.flips = os.path.normpath(image), flips


def tiles_of_map(scene, scene_dir):
    """[(first tile number, {tile's own number: image})] of the tilesets the scene names now, however
    they are numbered, by first number."""
    starts = []
    for ref in scene.get("tilesets", []):
        if "source" in ref:
            source = os.path.join(scene_dir, ref["source"])
            ts, base = read_json(source), os.path.dirname(source)
            if ts is None:
                raise SystemExit(f"{source}: missing; the scene's tiles cannot be told apart")
        else:
            ts, base = ref, scene_dir  # embedded in the scene
        starts.append((ref["firstgid"], {t["id"]: os.path.normpath(os.path.join(base, t["image"])) for t in ts["tiles"]}))
    return sorted(starts, key=lambda s: s[0])


def image_of(gid, starts, where):
    # As Tiled reads a tile number: the tileset with the greatest first number not above it.
    number = gid & ~FLIP_BITS
    owner = [s for s in starts if s[0] <= number]
    image = owner[-1][1].get(number - owner[-1][0]) if owner else None
    if image is None:
        raise SystemExit(f"{where}: no tile {number}")
    return TileRef(image, gid & FLIP_BITS)


def lay_out(path, scene, root, tilesets):
    """Names only the tilesets the scene's tiles come from, numbered as Tiled numbers them on saving,
    and gives each tile object its number."""
    scene_dir = os.path.dirname(os.path.abspath(path))
    refs = [o["gid"] for layer in scene["layers"] for o in layer.get("objects", []) if "gid" in o]
    owner = {os.path.normpath(os.path.join(os.path.dirname(path), t["image"])): (path, t["id"])
             for path, ts in tilesets.items() for t in ts["tiles"]}
    for r in refs:
        if r.image not in owner:
            raise SystemExit(f"{path}: shows {r.image}, which is no sprite frame any more")
    used = sorted({owner[r.image][0] for r in refs}, key=lambda p: tileset_order(root, p))
    first, next_first = {}, 1
    for tileset in used:
        first[tileset] = next_first
        next_first += max(t["id"] for t in tilesets[tileset]["tiles"]) + 1
    scene["tilesets"] = [{"firstgid": first[t], "source": os.path.relpath(t, scene_dir)} for t in used]
    for layer in scene["layers"]:
        for o in layer.get("objects", []):
            if "gid" in o:
                tileset, number = owner[o["gid"].image]
                o["gid"] = (first[tileset] + number) | o["gid"].flips


def read_tiles(path, scene):
    """Turns each tile object's number into the frame it shows, through the tilesets the scene names."""
    starts = tiles_of_map(scene, os.path.dirname(os.path.abspath(path)))
    for layer in scene["layers"]:
        for obj in layer.get("objects", []):
            if "gid" in obj:
                obj["gid"] = image_of(obj["gid"], starts, f"{path}: object {obj.get('id')}")


def convert_scene(path, root, kinds, sprites, tilesets):
    scene = read_json(path)
    read_tiles(path, scene)
    for layer in scene["layers"]:
        layer.setdefault("opacity", 1)
        layer.setdefault("visible", True)
        for obj in layer.get("objects", []):
            convert_object(obj, kinds, sprites, path)
    lay_out(path, scene, root, tilesets)
    tiled_export("map", scene, path)


def renumbered(path, root, tilesets):
    """The scene with its tile numbers as the tool would lay them out now (after a merge, say)."""
    scene = read_json(path)
    read_tiles(path, scene)
    lay_out(path, scene, root, tilesets)
    return scene


def scene_files(root):
    folder = os.path.join(root, "scenes")
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".tmj") and not f.startswith("."))


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("scenes", nargs="*")
    ap.add_argument("--root", default=here)
    ap.add_argument("--game", default=None)
    ap.add_argument("--tileset-only", action="store_true")
    ap.add_argument("--check", action="store_true")
    a = ap.parse_args()
    root = os.path.abspath(a.root)
    sprites = find_sprites(root)
    tilesets = fresh_tilesets(sprites)
    if a.check:
        check(root, sprites, tilesets)
        return
    for path, ts in tilesets.items():
        tiled_export("tileset", ts, path)
    if a.tileset_only or not a.scenes:
        # A shared tileset that grew runs into the next tileset's numbers in the scenes naming both.
        for path in scene_files(root):
            laid = renumbered(path, root, tilesets)
            if laid != read_json(path):
                tiled_export("map", laid, path)
        return
    game = a.game or os.path.join(root, "build", "release", "brindavo")
    kinds = json.loads(subprocess.run([game, "--export-kinds", "-"], check=True, capture_output=True, text=True).stdout)
    for path in a.scenes:
        convert_scene(path, root, kinds, sprites, tilesets)


def check(root, sprites, tilesets):
    faults = []
    for path, fresh in tilesets.items():
        old = read_json(path)
        if old is None or [(t["id"], t["image"]) for t in old["tiles"]] != [(t["id"], t["image"]) for t in fresh["tiles"]]:
            faults.append(f"{os.path.relpath(path, root)} is not up to date: run tools/tiled_scene.py --tileset-only")
    if not faults:
        for path in scene_files(root):
            scene = read_json(path)
            if renumbered(path, root, tilesets) != scene:
                faults.append(f"{os.path.relpath(path, root)}: its tile numbers are not laid out: "
                              "run tools/tiled_scene.py on it")
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
