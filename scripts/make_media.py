#!/usr/bin/env python3
"""Synthesises the game's sounds, music and intro video into assets/.

    scripts/make_media.py              everything
    scripts/make_media.py click intro  only these

Needs only the ffmpeg command (with libvorbis, libx264 and librsvg). The same ffmpeg gives the same
bytes on every run. Whatever has a pitch is keyed to D, so effects sit well over either music.
"""

import argparse
import array
import functools
import math
import operator
import random
import re
import shutil
import subprocess
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
RATE = 44100
TAU = 2 * math.pi
SILENCE = 10 ** (-54 / 20)  # relative to the peak; a tail below this is cut

# Signals: lists of samples, one channel each.


def frames(seconds):
    return round(seconds * RATE)


def hertz(note):
    """The frequency of a note written as "A4", "Bb2" or "F#5"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") - note.count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def peak(signal):
    return max(map(abs, signal))


def scaled(signal, gain):
    return [sample * gain for sample in signal]


def normalised(signal):
    return scaled(signal, 1 / peak(signal))


def add_into(target, signal, start=0, gain=1.0):
    end = start + len(signal)
    target.extend([0.0] * (end - len(target)))
    target[start:end] = [a + b * gain for a, b in zip(target[start:end], signal)]


def faded(signal, attack, release):
    """Eases both ends to zero, so that the signal starts and stops without a click."""
    out = list(signal)
    for seconds, index in ((attack, operator.pos), (release, operator.invert)):
        count = min(frames(seconds), len(out))
        for i in range(count):
            out[index(i)] *= math.sin(math.pi / 2 * i / count) ** 2
    return out


def decayed(signal):
    """A struck envelope: a quick rise, then 50 dB down by the end."""
    step = -5.8 / len(signal)
    return faded([s * math.exp(step * i) for i, s in enumerate(signal)], 0.003, 0.01)


def lowpass(signal, cutoff):
    pull = 1 - math.exp(-TAU * cutoff / RATE)
    level = 0.0
    return [level := level + pull * (sample - level) for sample in signal]


def highpass(signal, cutoff):
    return list(map(operator.sub, signal, lowpass(signal, cutoff)))


def feedback(signal, delay, gain, damped=False):
    """A delay line fed back into itself, worked a whole delay at a time for speed."""
    out = signal[:delay]
    for start in range(delay, len(signal), delay):
        echo = out[start - delay : start]
        if damped:
            earlier = [out[start - delay - 1] if start > delay else 0.0] + echo
            echo = [(a + b) / 2 for a, b in zip(echo, earlier)]
        out += [s + gain * e for s, e in zip(signal[start : start + delay], echo)]
    return out


def reverb(signal, seconds, spread):
    """The echo alone, dying away in `seconds`. Each ear takes a different `spread`."""
    source = highpass(lowpass(signal, 3500), 160) + [0.0] * frames(seconds)
    wet = []
    for delay in (1327, 1493, 1637, 1811, 1973, 2143, 2311, 2477):
        delay += spread
        gain = 10 ** (-3 * delay / frames(seconds))
        add_into(wet, feedback(source, delay, gain, damped=True), delay, 0.2)
    for delay in (557 + spread, 347 + spread, 113):  # all-pass stages blur the echoes together
        line = feedback(wet, delay, 0.6)
        wet = [late - 0.6 * now for now, late in zip(line, [0.0] * delay + line)]
    return wet


# Instruments. Each returns a signal that peaks near 1; cached ones must not be changed in place.


def ring(partials, seconds):
    """Decaying sines, each given as (frequency, level, seconds to fall by 60 dB)."""
    out = [0.0] * frames(seconds)
    for frequency, level, life in partials:
        if frequency < 9000:
            turn, fall = TAU * frequency / RATE, -6.9 / frames(life)
            count = min(len(out), frames(life * 1.3))
            add_into(out, [math.sin(turn * i) * math.exp(fall * i) for i in range(count)], 0, level)
    return normalised(faded(out, 0.003, seconds / 4))


@functools.cache
def string(note, seconds, place, dullness):
    """A string plucked at `place` along its length; its high partials die first."""
    base = hertz(note)
    partials = [
        (
            base * k * (1 + 0.00006 * k * k),
            math.sin(math.pi * k * place) / k**dullness,
            seconds * 1.4 / (1 + 0.35 * (k - 1)),
        )
        for k in range(1, 13)
    ]
    return ring(partials, seconds)


def harp(note, seconds=2.4):
    return string(note, seconds, 0.3, 1.7)


def lute(note, seconds=1.2):
    return string(note, seconds, 0.14, 1.45)


@functools.cache
def bell(note, seconds=1.2):
    modes = ((1, 1, 1), (1.003, 0.3, 1), (2, 0.3, 0.6), (3.01, 0.12, 0.35), (4.2, 0.05, 0.2))
    return ring([(hertz(note) * f, level, seconds * life) for f, level, life in modes], seconds)


def knock(frequency, seconds=0.1):
    modes = ((1, 1, 1), (1.58, 0.5, 0.6), (2.57, 0.35, 0.4), (4.1, 0.15, 0.25))
    return ring([(frequency * f, level, seconds * life) for f, level, life in modes], seconds)


def steel(frequency, seconds):
    modes = ((1, 1, 1), (1.41, 0.6, 0.8), (2.13, 0.45, 0.6), (2.76, 0.3, 0.5), (3.9, 0.15, 0.3))
    return ring([(frequency * f, level, seconds * life) for f, level, life in modes], seconds)


@functools.cache
def drum(frequency, seconds=0.4):
    """A skin whose pitch drops as it settles; its overtones carry it on a phone's speaker."""
    out, phase = [], 0.0
    for i in range(frames(seconds)):
        phase += TAU * frequency * (1 + 0.9 * math.exp(-i / frames(0.025))) / RATE
        out.append(math.sin(phase))
    out = decayed(out)
    add_into(out, knock(frequency * 2.9, seconds / 2), 0, 0.55)
    add_into(out, decayed(air(0.07, 900, 400)), 0, 0.4)
    return normalised(out)


@functools.cache
def air(seconds, start, end, width=0.9):
    """Noise through a band that glides from `start` to `end` hertz."""
    noise = random.Random(f"{seconds} {start} {end}")
    count = frames(seconds)
    out, low, band = [], 0.0, 0.0
    for i in range(count):
        tune = 2 * math.sin(math.pi * start * (end / start) ** (i / count) / RATE)
        low += tune * band
        band += tune * (noise.uniform(-1, 1) - low - width * band)
        out.append(band)
    return normalised(lowpass(out, 2 * max(start, end)))


def whoosh(seconds, start, end, crest=0.5, width=0.9):
    return faded(air(seconds, start, end, width), seconds * crest, seconds * (1 - crest))


def held(frequency, seconds, harmonics, vibrato):
    """A steady tone with the given harmonic levels, wavering by `vibrato` of its pitch."""
    size = 4096
    table = [
        sum(level * math.sin(TAU * k * i / size) for k, level in enumerate(harmonics, 1))
        for i in range(size)
    ]
    table = normalised(table)
    step, wobble = frequency * size / RATE, TAU * 4.8 / RATE
    depth = vibrato * step / wobble
    return [
        table[int(step * i + depth * math.sin(wobble * i)) % size] for i in range(frames(seconds))
    ]


@functools.cache
def pad(notes, seconds):
    """Soft bowed strings: three slightly detuned players to each note."""
    out = []
    for note in notes.split():
        for detune, level in ((0.9968, 0.5), (1, 1), (1.0041, 0.5)):
            tone = held(hertz(note) * detune, seconds, (1, 0.45, 0.25, 0.12, 0.06, 0.03), 0.001)
            add_into(out, tone, 0, level)
    return normalised(faded(out, seconds * 0.3, seconds * 0.35))


@functools.cache
def flute(note, seconds):
    pitch, seconds = hertz(note), seconds + 0.12
    out = held(pitch, seconds, (1, 0.22, 0.1, 0.025), 0.004)
    add_into(out, air(seconds, pitch * 2, pitch * 2, 0.3), 0, 0.07)
    return faded(out, 0.08, seconds * 0.45)


@functools.cache
def horn(note, seconds):
    pitch, seconds = hertz(note), seconds + 0.1
    out = faded(held(pitch, seconds, (1, 0.4, 0.1), 0.002), 0.04, seconds * 0.4)
    brass = held(pitch, seconds, (0, 0.5, 0.7, 0.5, 0.28, 0.14, 0.06), 0.002)
    add_into(out, faded(brass, 0.12, seconds * 0.7), 0, 0.5)
    return normalised(out)


class Mix:
    """A stereo recording under way. Times are in seconds; pan runs from -1 (left) to 1."""

    def __init__(self, seed):
        self.channels = ([], [])
        self.random = random.Random(seed)

    def add(self, signal, at=0.0, gain=1.0, pan=0.0):
        angle = (pan + 1) * math.pi / 4
        for channel, share in zip(self.channels, (math.cos(angle), math.sin(angle))):
            add_into(channel, signal, frames(at), gain * share)

    def run(self, instrument, notes, at, step, gain=1.0):
        """Evenly spaced notes that wander from left to right."""
        notes = notes.split()
        for i, note in enumerate(notes):
            self.add(instrument(note), at + i * step, gain, 0.7 * ((i + 0.5) / len(notes) - 0.5))

    def tune(self, instrument, score, at, beat, gain=1.0, pan=0.0):
        """A line such as "D5:2 A4 -:1 |": notes or rests with their beats (one unless given)."""
        for word in score.replace("|", " ").split():
            note, _, beats = word.partition(":")
            seconds = float(beats or 1) * beat
            if note != "-":
                self.add(instrument(note, seconds), at, gain * self.random.uniform(0.85, 1), pan)
            at += seconds

    def crackle(self, count, at, seconds, pitch, gain):
        """Tiny bursts scattered in time: embers, paper or leaves, by their pitch."""
        uniform = self.random.uniform
        for _ in range(count):
            centre = pitch * uniform(0.6, 1.4)
            burst = decayed(air(uniform(0.02, 0.05), centre, centre))
            self.add(burst, at + uniform(0, seconds), gain * uniform(0.3, 1), uniform(-0.6, 0.6))

    def master(self, peak_db, room, wet, loop):
        """Adds the room, then closes the loop or trims the tail, and sets the peak level."""
        length = max(map(len, self.channels))
        out = []
        for spread, dry in zip((0, 46), self.channels):
            channel = dry + [0.0] * (length - len(dry))
            add_into(channel, reverb(channel, room, spread), 0, wet)
            channel = highpass(lowpass(channel, 7000), 35)
            if loop:  # what rings on past the end is heard over the beginning
                channel, tail = channel[: frames(loop)], channel[frames(loop) :]
                add_into(channel, tail)
            out.append(channel)
        top = max(map(peak, out))
        if not loop:
            end = max(i for side in out for i, s in enumerate(side) if abs(s) > top * SILENCE)
            out = [faded(side[:end], 0.002, 0.03) + [0.0] * frames(0.02) for side in out]
        return [scaled(side, 10 ** (peak_db / 20) / top) for side in out]


SOUNDS = {}


def sound(peak_db, room=0.7, wet=0.2, loop=None):
    """Registers a function that fills a Mix as assets/sound/<its name>.ogg."""

    def register(compose):
        SOUNDS[compose.__name__] = (compose, (peak_db, room, wet, loop))
        return compose

    return register


# The interface.


@sound(-13, room=0.2, wet=0.08)
def click(mix):
    mix.add(knock(740, 0.06))
    mix.add(decayed(air(0.025, 2400, 1800)), gain=0.25)


@sound(-14)
def chat(mix):
    mix.run(lambda note: bell(note, 0.4), "A5 D6", 0, 0.08)


@sound(-11, room=0.4)
def warning(mix):
    mix.run(lambda note: lute(note, 0.3), "Bb3 A3", 0, 0.12)


@sound(-15, room=0.3)
def timer(mix):
    mix.add(knock(hertz("D5"), 0.12))
    mix.add(drum(110, 0.15), gain=0.4)


# Cards on the table.


@sound(-14, room=0.2, wet=0.08)
def hand_card_click(mix):
    mix.add(whoosh(0.08, 1400, 2800, 0.25))
    mix.add(knock(420, 0.05), 0.01, 0.45)


@sound(-13, room=0.3, wet=0.1)
def card_move(mix):
    mix.add(whoosh(0.24, 1700, 800, 0.35))
    mix.add(knock(240, 0.09), 0.19, 0.6)


@sound(-11, room=0.3, wet=0.1)
def card_flip(mix):
    mix.add(whoosh(0.14, 900, 2800, 0.7))
    mix.add(knock(380, 0.07), 0.12, 0.7)


@sound(-7, room=1.4, wet=0.4)
def card_flip_rare(mix):
    card_flip(mix)
    mix.run(bell, "D5 A5 D6 F#6 A6", 0.12, 0.06, 0.5)
    mix.add(pad("D4 A4 F#5", 1.0), 0.05, 0.4)


@sound(-7, room=1.1, wet=0.3)
def pack_open(mix):
    mix.add(whoosh(0.4, 900, 3000, 0.7), gain=0.6)
    mix.crackle(34, 0.02, 0.32, 2400, 0.5)
    mix.add(drum(98), 0.36, 0.6)
    mix.run(lambda note: harp(note, 1.0), "D4 A4 D5 E5 A5", 0.36, 0.05, 0.5)


@sound(-6)
def card_spawn(mix):
    mix.add(whoosh(0.12, 1600, 600, 0.7), gain=0.35)
    mix.add(drum(92, 0.3), 0.08)
    mix.add(lute("D3", 0.45), 0.08, 0.35)


@sound(-7, room=0.9)
def card_destroy(mix):
    mix.add(drum(66, 0.5), gain=0.8)
    mix.add(whoosh(0.65, 1800, 250, 0.1), gain=0.7)
    mix.crackle(20, 0, 0.4, 1300, 0.45)


@sound(-8, room=0.4)
def card_attack(mix):
    mix.add(whoosh(0.3, 380, 2000, 0.65, width=0.5))


@sound(-6, room=0.5)
def card_damage(mix):
    mix.add(drum(118, 0.22))
    mix.add(decayed(air(0.16, 1900, 700)), gain=0.9)
    mix.add(steel(620, 0.2), gain=0.25)


@sound(-5, room=0.8)
def player_damage(mix):
    mix.add(drum(70, 0.5))
    mix.add(decayed(air(0.3, 1100, 300)), gain=0.8)
    mix.add(drum(62, 0.35), 0.15, 0.4)


@sound(-4, room=1.6, wet=0.35)
def player_destroyed(mix):
    mix.add(drum(55, 1.1))
    mix.add(whoosh(1.4, 1200, 110, 0.05), gain=0.9)
    mix.add(steel(hertz("D3"), 1.6), gain=0.4)
    mix.crackle(36, 0.05, 0.9, 900, 0.35)


@sound(-10, room=0.3)
def dice_start(mix):
    uniform = mix.random.uniform
    for i in range(11):
        at = i * 0.062 + uniform(0, 0.03)
        mix.add(knock(uniform(750, 1350), 0.05), at, uniform(0.4, 1), uniform(-0.4, 0.4))


@sound(-9, room=0.4)
def dice_end(mix):
    for at, gain in ((0, 1), (0.12, 0.6), (0.2, 0.4), (0.25, 0.25)):
        mix.add(knock(900 + 800 * at, 0.05), at, gain)
        mix.add(knock(210, 0.1), at, gain * 0.7)


# Abilities.


@sound(-6, room=0.9)
def spell_fire(mix):
    mix.add(whoosh(0.4, 220, 1300, 0.6))
    mix.add(whoosh(0.7, 600, 160, 0.2), 0.15)
    mix.crackle(18, 0.15, 0.55, 2000, 0.35)


@sound(-9, room=1.2, wet=0.4)
def spell_frost(mix):
    mix.add(whoosh(0.6, 3200, 1500, 0.25, width=0.35), gain=0.7)
    mix.run(lambda note: steel(hertz(note), 0.45), "A6 E6 F6 D6 A5", 0.04, 0.055, 0.35)


@sound(-8, room=1.0, wet=0.3)
def spell_nature(mix):
    mix.crackle(26, 0, 0.5, 2200, 0.25)
    mix.run(lambda note: knock(hertz(note), 0.3), "D4 F4 G4 A4", 0, 0.07, 0.7)
    mix.tune(flute, "C5 D5:3", 0.22, 0.1, 0.45)


@sound(-8, room=1.3, wet=0.45)
def spell_arcane(mix):
    mix.add(whoosh(0.5, 400, 2200, 0.6, width=0.12), gain=0.7)
    mix.add(pad("D4 A4 E5", 0.7), gain=0.6)
    mix.run(lambda note: bell(note, 0.7), "E5 A5 E6", 0.2, 0.07, 0.4)


@sound(-9, room=1.3, wet=0.45)
def heal(mix):
    mix.run(lambda note: harp(note, 0.9), "F4 A4 C5 F5 A5", 0, 0.07)
    mix.add(pad("F4 C5", 0.9), gain=0.6)


@sound(-9, room=0.9, wet=0.3)
def buff(mix):
    mix.add(whoosh(0.3, 500, 1800, 0.7), gain=0.4)
    mix.tune(horn, "A3 D4 A4:3", 0, 0.08, 0.7)
    mix.add(bell("A5", 0.6), 0.17, 0.35)


@sound(-9, room=1.2, wet=0.4)
def curse(mix):
    mix.add(pad("D3 Ab3 Eb4", 0.9))
    mix.add(whoosh(0.8, 1300, 220, 0.25, width=0.2), gain=0.7)
    mix.run(lambda note: bell(note, 0.6), "Eb5 D5 Ab4", 0, 0.12, 0.3)


@sound(-6, room=0.6)
def impact(mix):
    mix.add(drum(84, 0.32))
    mix.add(decayed(air(0.35, 1500, 280)))


@sound(-7, room=1.2, wet=0.35)
def summon(mix):
    mix.add(whoosh(0.4, 250, 1400, 0.85, width=0.3), gain=0.6)
    mix.add(pad("D3 A3 D4", 0.8), gain=0.6)
    mix.add(drum(80), 0.34, 0.8)
    mix.add(bell("D5", 0.8), 0.34, 0.4)


@sound(-9)
def equip(mix):
    mix.add(whoosh(0.18, 1500, 3200, 0.7, width=0.3), gain=0.5)
    mix.add(knock(260), 0.15, 0.8)
    mix.add(steel(hertz("A5"), 0.55), 0.15, 0.6)


@sound(-10, room=1.4, wet=0.5)
def secret(mix):
    mix.add(whoosh(0.5, 2400, 900, 0.4), gain=0.35)
    mix.run(lambda note: bell(note, 0.8), "D5 F5 C#6 A5", 0.03, 0.11, 0.7)


# The course of a match.


@sound(-9, room=1.2, wet=0.35)
def new_turn(mix):
    mix.add(harp("D4", 0.9), gain=0.6)
    mix.run(bell, "A4 D5", 0, 0.14)


@sound(-5, room=1.7, wet=0.4)
def match_start(mix):
    for at, gain in ((0, 0.7), (0.36, 0.45), (0.54, 1)):
        mix.add(drum(73, 0.7), at, gain)
    mix.tune(horn, "D4:2 D4 A4:5", 0, 0.18, 0.55, -0.2)
    mix.tune(horn, "A3:2 A3 D4:5", 0, 0.18, 0.45, 0.2)


# The jingles open on the chord of the music that starts with them.


@sound(-5, room=1.7, wet=0.4)
def win(mix):
    mix.tune(horn, "A3 D4 F#4 A4:7", 0, 0.14, 0.7, -0.2)
    mix.tune(horn, "-:3 D4:7", 0, 0.14, 0.5, 0.2)
    mix.add(drum(73, 0.7), 0.42, 0.8)
    mix.run(bell, "D5 F#5 A5 D6", 0.42, 0.08, 0.3)


@sound(-7, room=1.8, wet=0.4)
def defeat(mix):
    mix.tune(horn, "A3 F3 D3:3", 0, 0.34, 0.7)
    mix.add(drum(55, 0.9), 0.68, 0.7)
    mix.add(bell("D4", 1.6), 0.68, 0.3)


# Music. A chord is its bass note, then four notes for the pad and the plucked patterns.

CHORDS = {
    "Dm": "D2 D3 A3 D4 F4",
    "D": "D2 D3 A3 D4 F#4",
    "F": "F2 F3 A3 C4 F4",
    "Gm": "G2 G3 Bb3 D4 G4",
    "G": "G2 G3 B3 D4 G4",
    "Am": "A2 E3 A3 C4 E4",
    "A": "A2 E3 A3 C#4 E4",
    "Bb": "Bb2 F3 Bb3 D4 F4",
    "C": "C3 G3 C4 E4 G4",
}


def transposed(score, octaves):
    return re.sub(r"(?<=[A-G#b])\d", lambda octave: str(int(octave[0]) + octaves), score)


def accompany(mix, chords, bar, instrument, pattern):
    """One chord to a bar: bass, pad, and the chord's notes plucked in `pattern` ("." rests)."""
    for index, name in enumerate(chords.split()):
        bass, *notes = CHORDS[name].split()
        start = index * bar
        mix.add(lute(bass, bar * 1.2), start, 0.4)
        mix.add(pad(" ".join(notes[::2]), bar * 1.45), start, 0.15, -0.5)
        mix.add(pad(" ".join(notes[1::2]), bar * 1.45), start, 0.13, 0.5)
        for step, mark in enumerate(pattern):
            if mark != ".":
                at = start + step * bar / len(pattern) + mix.random.uniform(0, 0.012)
                gain = (0.2 if step % 2 else 0.27) * mix.random.uniform(0.85, 1)
                mix.add(instrument(notes[int(mark)]), at, gain, int(mark) * 0.25 - 0.45)


MENU_BEAT = 0.75  # 32 bars of three
MENU_THEME = """D5:2 A4 | D5 E5 F5 | E5:1.5 D5:.5 C5 | G4:3 |
                A4 D5 F5 | G5:1.5 F5:.5 D5 | E5:2 C#5 | D5:2.5 -:.5"""
MENU_ANSWER = """A5:2 F5 | G5:1.5 F5:.5 E5 | F5 E5 D5 | C5:2 A4 |
                 Bb4 D5 F5 | G5:2 Bb4 | A4 D5 E5 | C#5:2.5 -:.5"""


@sound(-3, room=2.6, wet=0.5, loop=96 * MENU_BEAT)
def music_menu(mix):
    """A slow air: the theme on the harp, on the flute, an answer, and the theme on the horn."""
    verse, bridge = "Dm Bb C C Dm Gm A Dm ", "F C Dm Am Bb Gm Dm A "
    part = 24 * MENU_BEAT
    accompany(mix, verse * 2 + bridge + verse, 3 * MENU_BEAT, harp, "012321")
    mix.tune(lambda note, _: harp(note), MENU_THEME, 0, MENU_BEAT, 0.42, 0.2)
    mix.tune(flute, MENU_THEME + " " + MENU_ANSWER, part, MENU_BEAT, 0.2, 0.15)
    mix.tune(lambda note, _: bell(note, 2), "C6:6 A5:6 D6:6 A5:6", 2 * part, MENU_BEAT, 0.08, -0.5)
    mix.tune(horn, transposed(MENU_THEME, -1), 3 * part, MENU_BEAT, 0.22, -0.15)


MATCH_BEAT = 0.625  # 32 bars of four
MATCH_THEME = """D4:3 A3 | D4 E4 F4:2 | F4:1.5 E4:.5 D4:2 | E4:3 -:1 |
                 D4:2 A4:2 | G4:1.5 F4:.5 D4:2 | F4:2 D4:2 | E4:3 -:1"""
MATCH_ANSWER = """D5:2 Bb4 D5 | F5:3 E5:.5 D5:.5 | D5:2 F5:2 | C5:3 -:1 |
                  Bb4 D5 G5:2 | F5:1.5 E5:.5 D5:2 | D5:2 F5 D5 | C#5:3 -:1"""


@sound(-3, room=2.0, wet=0.4, loop=128 * MATCH_BEAT)
def music_match(mix):
    """A quiet march on lute and frame drum, with long rests in the tune to leave room to think."""
    verse, bridge = "Dm Dm Bb C Dm Gm Bb A ", "Gm Dm Bb F Gm Dm Bb A "
    bar = 4 * MATCH_BEAT
    accompany(mix, verse * 2 + bridge + verse, bar, lute, "0.120132")
    for index in range(32):
        fill = ((3, 110, 0.12), (3.5, 110, 0.18)) if index % 4 == 3 else ()
        for beat, pitch, gain in ((0, 73, 0.36), (1.5, 110, 0.13), (2, 73, 0.22)) + fill:
            mix.add(drum(pitch), index * bar + beat * MATCH_BEAT, gain)
        for beat in (0.5, 1.5, 2.5, 3.5) if 8 <= index < 24 else ():
            mix.add(whoosh(0.09, 3200, 2800, 0.2), index * bar + beat * MATCH_BEAT, 0.04, 0.5)
    mix.tune(lambda note, _: bell(note, 2), "A5:8 F5:8 A5:8 D5:4 E5", 0, MATCH_BEAT, 0.1, 0.4)
    mix.tune(horn, MATCH_THEME, 8 * bar, MATCH_BEAT, 0.24, -0.15)
    mix.tune(flute, MATCH_ANSWER, 16 * bar, MATCH_BEAT, 0.17, 0.2)
    mix.tune(lambda note, _: harp(note), transposed(MATCH_THEME, 1), 24 * bar, MATCH_BEAT, 0.34)


@sound(-4, room=2.2, wet=0.45)
def win_music(mix):
    accompany(mix, "D G A", 2.0, harp, "01231232")
    mix.tune(flute, "-:3 A4 | B4 D5 G5 F#5 | E5:1.5 F#5:.5 E5 C#5 | D5:4", 0, 0.5, 0.26)
    mix.add(pad(CHORDS["D"], 3.4), 5.8, 0.35)
    mix.run(harp, CHORDS["D"] + " A4 D5", 6, 0.06, 0.28)


@sound(-6, room=2.6, wet=0.5)
def defeat_music(mix):
    accompany(mix, "Dm Gm A", 2.4, harp, "0.1.32")
    mix.tune(flute, "-:2 A4 | Bb4:1.5 A4:.5 G4 | E4:2 C#4 | D4:3", 0, 0.8, 0.24)
    mix.add(pad(CHORDS["Dm"], 3.6), 7, 0.3)
    mix.run(harp, CHORDS["Dm"], 7.2, 0.14, 0.25)


# Ambience.


def breeze(mix, seconds, gain):
    """Overlapping gusts; the last runs past `seconds`, to be heard over the first in a loop."""
    uniform = mix.random.uniform
    for index, at in enumerate(range(0, seconds, 3)):
        gust = whoosh(9, uniform(220, 420), uniform(260, 620), width=0.6)
        mix.add(gust, at, gain * uniform(0.6, 1), 0.6 if index % 2 else -0.6)


@sound(-19, room=1.5, wet=0.4, loop=24)
def ambience_menu(mix):
    """Night wind over the lake, and an owl."""
    breeze(mix, 24, 1)
    mix.tune(flute, "A4:2 -:3 G4 -:1 G4:4", 13, 0.11, 0.09, -0.6)


@sound(-18, room=1.0, wet=0.3)
def ambience_match(mix):
    """A hearth in a draughty hall. Played once, so it dies away."""
    breeze(mix, 21, 0.6)
    mix.crackle(130, 2, 21, 1700, 0.5)


def ffmpeg(arguments, target, data=None):
    target.parent.mkdir(parents=True, exist_ok=True)
    exact = "-map_metadata -1 -fflags +bitexact -flags +bitexact".split()
    command = ["ffmpeg", "-v", "error", "-y", *arguments, *exact, target]
    subprocess.run(command, input=data or b"", check=True)
    print(f"{target.relative_to(ASSETS)}: {target.stat().st_size / 1024:.0f} KB")


def make_sound(name):
    compose, mastering = SOUNDS[name]
    mix = Mix(name)
    compose(mix)
    samples = array.array("f", (s for frame in zip(*mix.master(*mastering)) for s in frame))
    layout = "f32le" if sys.byteorder == "little" else "f32be"
    arguments = f"-f {layout} -ar {RATE} -ac 2 -i - -c:a libvorbis -q:a 3".split()
    ffmpeg(arguments, ASSETS / "sound" / f"{name}.ogg", samples.tobytes())


def make_intro():
    """The logo grows out of its own glow over the menu's vista. Silent, and black at both ends."""
    margin = "0.12*pow(1-in/90,3)"  # how much smaller than its final size the logo still is
    near, far = f"({margin})", f"(1-{margin})"
    corners = f"W*{near}:H*{near}:W*{far}:H*{near}:W*{near}:H*{far}:W*{far}:H*{far}"
    three_seconds = "loop=89:1,settb=1/30,setpts=N"
    graph = f"""
        [0] scale=1280:720, gblur=sigma=2, colorchannelmixer=rr=.5:gg=.5:bb=.55, {three_seconds}
            [vista];
        [1] scale=860:-1, pad=1280:720:-1:(oh-ih)/2-20:black@0, format=gbrap, {three_seconds},
            perspective='{corners.replace(":", "':'")}':sense=destination:eval=frame, split
            [logo][halo];
        [halo] lutrgb=r=255:g=170:b=70, gblur=sigma=26:steps=3, fade=in:st=0.1:d=0.6:alpha=1,
            fade=out:st=0.9:d=1.6:alpha=1 [glow];
        [logo] fade=in:st=0.45:d=0.8:alpha=1 [sharp];
        [vista][glow] overlay=format=rgb [lit];
        [lit][sharp] overlay=format=rgb, fade=in:d=0.5, fade=out:st=2.6:d=0.36, format=yuv420p
    """
    inputs = ["-i", ASSETS / "art/backdrops/menu.svg", "-i", ASSETS / "art/ui/logo.svg"]
    video = "-r 30 -c:v libx264 -preset slow -crf 21 -threads 1 -movflags +faststart".split()
    ffmpeg([*inputs, "-filter_complex", graph, *video], ASSETS / "video" / "intro.mp4")


def main():
    known = [*SOUNDS, "intro"]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="all of them unless given: " + " ".join(known))
    names = parser.parse_args().names or known
    if unknown := [name for name in names if name not in known]:
        parser.error("nothing is named " + ", ".join(unknown))
    if not shutil.which("ffmpeg"):
        parser.error("the ffmpeg command is not installed")
    for name in names:
        if name == "intro":
            make_intro()
        else:
            make_sound(name)


if __name__ == "__main__":
    main()
