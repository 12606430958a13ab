# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes every picture, the application icon and every sound cue of assets/ (the folder given
as the only argument)."""

import pathlib
import subprocess
import sys
import tempfile

import app_icon
import cues
import images


def write_images(folder):
    folder.mkdir(parents=True, exist_ok=True)
    pictures = {
        "img_background.png": images.bar_band(),
        "img_left.png": images.bar_left(),
        "img_right1.png": images.bar_clock(),
        "img_right2.png": images.bar_arrows(),
        "checkboxes.png": images.check_strip(),
    }
    for level, draw in images.LEVEL_ICONS.items():
        pictures[f"alert_{level}.png"] = draw()
    for status in range(4):
        for size in images.TRAY_SIZES:
            pictures[f"tray_{status}_{size}.png"] = images.tray_picture(status, size)
    for name, picture in pictures.items():
        picture.save(folder / name, optimize=True)


def write_app_icon(folder):
    """The hicolor theme's folders: one PNG per size and the scalable SVG."""
    for size in app_icon.SIZES:
        apps = folder / f"{size}x{size}" / "apps"
        apps.mkdir(parents=True, exist_ok=True)
        app_icon.picture(size).save(apps / "tekvino.png", optimize=True)
    scalable = folder / "scalable" / "apps"
    scalable.mkdir(parents=True, exist_ok=True)
    (scalable / "tekvino.svg").write_text(app_icon.svg(), encoding="utf-8")


def write_cues(folder):
    with tempfile.TemporaryDirectory() as scratch:
        for name, make in cues.CUES.items():
            wave_path = pathlib.Path(scratch) / f"{name}.wav"
            cues.write_wave(wave_path, make())
            subprocess.run(["lame", "--quiet", "-q", "2", "-b", "160", "--noreplaygain",
                            str(wave_path), str(folder / f"{name}.mp3")], check=True)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_assets.py ASSETS_FOLDER")
    assets = pathlib.Path(sys.argv[1])
    write_images(assets / "Images")
    write_app_icon(assets / "icons" / "hicolor")
    write_cues(assets)


if __name__ == "__main__":
    main()
