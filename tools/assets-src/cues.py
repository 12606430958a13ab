# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the bar's sound cues as 44.1 kHz stereo WAV files.

Standard library only. Every cue is a sum of struck tones (a few partials, each with its own
exponential decay, a raised-cosine attack and release) placed in time, then a small stereo
room, a peak normalisation and fades at both ends. Noise comes from a seeded generator, so the
output is the same on every run.
"""

import math
import random
import struct
import wave

RATE = 44100
HEAD_FADE_SECONDS = 0.002


class Timbre:
    """Partials as (frequency ratio, amplitude, decay time in seconds)."""

    def __init__(self, partials, attack=0.004):
        self.partials = partials
        self.attack = attack


# A soft glass chime: mostly fundamental, a quiet octave and a slightly stretched upper partial.
CHIME = Timbre([(1.0, 1.0, 0.45), (2.0, 0.22, 0.30), (3.01, 0.07, 0.16), (4.16, 0.04, 0.09)],
               attack=0.006)
# Mallet tones for the rising pair: round, with a short bright knock on top.
MALLET = Timbre([(1.0, 1.0, 0.32), (2.0, 0.18, 0.18), (3.98, 0.16, 0.05), (9.2, 0.03, 0.015)])
# Brighter bell for the triad: more and longer upper partials.
BRIGHT = Timbre([(1.0, 1.0, 0.42), (2.0, 0.45, 0.30), (3.0, 0.26, 0.20), (4.0, 0.14, 0.12),
                 (5.02, 0.07, 0.07)], attack=0.003)
# Short, edgy but rounded beeps for the insistent pattern (odd harmonics, soon gone).
BEEP = Timbre([(1.0, 1.0, 0.10), (3.0, 0.22, 0.05), (5.0, 0.07, 0.03), (2.0, 0.10, 0.08)],
              attack=0.003)
# A soft square-like alarm voice: odd harmonics rolled off well before they turn harsh.
ALARM = Timbre([(1.0, 1.0, 1.5), (3.0, 0.20, 1.0), (5.0, 0.06, 0.6), (2.0, 0.12, 1.0)],
               attack=0.006)
# The click: a tiny high knock over a lower body.
KNOCK = Timbre([(1.0, 1.0, 0.006), (0.5, 0.6, 0.012), (1.73, 0.3, 0.004)], attack=0.0008)


def note_frequency(name):
    """Equal-tempered frequency of a note such as "A5" or "C#6" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone += 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)


class Score:
    """A mono buffer that tones are added into, with a pan position per tone."""

    def __init__(self, seconds):
        self.length = int(round(seconds * RATE))
        self.left = [0.0] * self.length
        self.right = [0.0] * self.length

    def strike(self, timbre, note, start, hold, gain=1.0, pan=0.0, glide=0.0):
        """Adds one tone: starts at `start` seconds, is released after `hold` seconds.

        `glide` bends the pitch by that many semitones over the held time, `pan` runs from
        -1 (left) to 1 (right) with constant power.
        """
        frequency = note_frequency(note) if isinstance(note, str) else note
        release = min(0.03, hold / 3)
        first = int(round(start * RATE))
        count = min(int(round(hold * RATE)), self.length - first)
        angle = (pan + 1.0) * math.pi / 4.0
        left_gain, right_gain = gain * math.cos(angle), gain * math.sin(angle)
        attack_samples = max(1, int(timbre.attack * RATE))
        release_samples = max(1, int(release * RATE))
        for ratio, amplitude, decay in timbre.partials:
            if frequency * ratio >= RATE * 0.45:
                continue
            phase = 0.0
            fall = math.exp(-1.0 / (decay * RATE))
            level = amplitude
            for index in range(count):
                bend = 2.0 ** (glide * index / max(1, count) / 12.0)
                phase += 2.0 * math.pi * frequency * ratio * bend / RATE
                envelope = level
                if index < attack_samples:
                    envelope *= 0.5 - 0.5 * math.cos(math.pi * index / attack_samples)
                remaining = count - index
                if remaining < release_samples:
                    envelope *= 0.5 - 0.5 * math.cos(math.pi * remaining / release_samples)
                value = envelope * math.sin(phase)
                self.left[first + index] += value * left_gain
                self.right[first + index] += value * right_gain
                level *= fall

    def noise_burst(self, start, decay, gain, seed, brightness=0.5):
        """Adds a short decaying burst of smoothed noise (the texture of a click)."""
        generator = random.Random(seed)
        first = int(round(start * RATE))
        count = min(int(decay * 8 * RATE), self.length - first)
        smoothed = 0.0
        for index in range(count):
            smoothed += brightness * (generator.uniform(-1.0, 1.0) - smoothed)
            value = gain * smoothed * math.exp(-index / (decay * RATE))
            self.left[first + index] += value
            self.right[first + index] += value


def comb(samples, delay, feedback, damping):
    output = [0.0] * len(samples)
    memory = [0.0] * delay
    filtered = 0.0
    position = 0
    for index, sample in enumerate(samples):
        delayed = memory[position]
        output[index] = delayed
        filtered = delayed * (1.0 - damping) + filtered * damping
        memory[position] = sample + filtered * feedback
        position = (position + 1) % delay
    return output


def allpass(samples, delay, feedback=0.5):
    output = [0.0] * len(samples)
    memory = [0.0] * delay
    position = 0
    for index, sample in enumerate(samples):
        delayed = memory[position]
        output[index] = delayed - sample
        memory[position] = sample + delayed * feedback
        position = (position + 1) % delay
    return output


def room(samples, spread, wet):
    """A small Schroeder room; `spread` shifts the delays so the two sides differ."""
    combs = [1116, 1188, 1277, 1356]
    summed = [0.0] * len(samples)
    for delay in combs:
        for index, value in enumerate(comb(samples, delay + spread, 0.72, 0.3)):
            summed[index] += value / len(combs)
    for delay in (556, 441):
        summed = allpass(summed, delay + spread)
    return [dry + wet * reverb for dry, reverb in zip(samples, summed)]


def finish(score, peak, wet, tail_fade=0.12):
    """Adds the room, fades both ends and scales the loudest sample to `peak`.

    The tail fade is long enough that a ringing tone dies away instead of stopping.
    """
    left = room(score.left, 0, wet)
    right = room(score.right, 23, wet)
    head = int(HEAD_FADE_SECONDS * RATE)
    tail = int(tail_fade * RATE)
    length = len(left)
    for index in range(length):
        fade = 1.0
        if index < head:
            fade = index / head
        remaining = length - 1 - index
        if remaining < tail:
            fade *= 0.5 - 0.5 * math.cos(math.pi * remaining / tail)
        left[index] *= fade
        right[index] *= fade
    loudest = max(max(abs(v) for v in left), max(abs(v) for v in right))
    scale = peak / loudest
    return [v * scale for v in left], [v * scale for v in right]


def decibels(value):
    return 10.0 ** (value / 20.0)


def alert0():
    """Information: one soft chime."""
    score = Score(1.4)
    score.strike(CHIME, "E6", 0.0, 1.4)
    score.strike(CHIME, "E5", 0.0, 1.4, gain=0.25)
    return finish(score, decibels(-3.0), 0.18, tail_fade=0.3)


def alert1():
    """Medium: two rising tones."""
    score = Score(0.95)
    score.strike(MALLET, "A5", 0.0, 0.95, pan=-0.15)
    score.strike(MALLET, "E6", 0.16, 0.79, pan=0.15)
    return finish(score, decibels(-2.0), 0.15)


def alert2():
    """High: a bright rising triad that rings together at the end."""
    score = Score(1.1)
    for step, note in enumerate(("C6", "E6", "G6")):
        score.strike(BRIGHT, note, step * 0.085, 1.1 - step * 0.085, gain=0.8,
                     pan=-0.25 + 0.25 * step)
    score.strike(BRIGHT, "C7", 0.255, 0.845, gain=0.35, pan=0.1)
    return finish(score, decibels(-1.5), 0.15)


def alert3():
    """Very high: a fast insistent figure, repeated three times."""
    score = Score(0.95)
    pattern = ("D6", "A6", "D6", "A6", "D6", "A6")
    for step, note in enumerate(pattern):
        score.strike(BEEP, note, step * 0.09, 0.26 if step < 5 else 0.5, gain=0.9,
                     pan=-0.2 if step % 2 == 0 else 0.2)
    return finish(score, decibels(-1.0), 0.12)


def alert4():
    """Critical: an alarm of alternating high and low pulses, softened at the edges."""
    score = Score(1.4)
    pulse = 0.12
    for step in range(8):
        high = step % 2 == 0
        score.strike(ALARM, "B5" if high else "E5", step * pulse, pulse * 0.92,
                     gain=0.9 if high else 1.0, glide=0.35 if high else -0.35,
                     pan=0.2 if high else -0.2)
    score.strike(CHIME, "B5", 8 * pulse, 1.4 - 8 * pulse, gain=0.5)
    return finish(score, decibels(-1.0), 0.1)


def clicker():
    """A short soft click, like a small switch."""
    score = Score(0.3)
    score.strike(KNOCK, 2400.0, 0.0, 0.08, gain=0.7)
    score.noise_burst(0.0, 0.0025, 0.5, seed=7, brightness=0.35)
    return finish(score, decibels(-6.0), 0.06, tail_fade=0.05)


CUES = {
    "alert0": alert0,
    "alert1": alert1,
    "alert2": alert2,
    "alert3": alert3,
    "alert4": alert4,
    "clicker": clicker,
}


def write_wave(path, channels):
    left, right = channels
    frames = bytearray()
    for l_value, r_value in zip(left, right):
        frames += struct.pack("<hh", int(round(l_value * 32767)), int(round(r_value * 32767)))
    with wave.open(str(path), "wb") as output:
        output.setnchannels(2)
        output.setsampwidth(2)
        output.setframerate(RATE)
        output.writeframes(bytes(frames))
