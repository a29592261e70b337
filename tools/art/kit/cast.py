"""Everyone in Tallowmere, each to be known by silhouette alone, and the things they carry."""

from .figure import Person
from .svg import *

FAIR, PINK, OLIVE, TAN, BROWN, DEEP = "#f7d3b5", "#f2b9a0", "#e0b184", "#cf9468", "#a66a48", "#84513b"
BLACK_HAIR, GREY, GINGER, BLONDE, CHESTNUT = "#352a45", "#d9d6dc", "#d2642f", "#f6dc8c", "#6e4230"
POLICE = "#34437f"

LENS = tube("M4 12L-10-22", WOOD, 7, 3) + circle(-19, -44, 24, "#bfe6ee99", 9) + circle(-19, -44, 24, "none", stroke=BRASS, stroke_width=4) + line("M-32-48q3-10 13-10", WHITE, 3)
STICKS = tube("M6 14L-26-62M-2 14L-2-68", MANILA, 4, 2.5)
BOOK = place(rect(-26, -46, 44, 56, ROSE, 4, 3.5) + path("M-4-8C-24-22-12-36-4-26 4-36 16-22-4-8Z", WHITE), turn=-12)
SPANNER = tube("M6 18L-10-38", STEEL, 7, 3) + path("M-26-58L-16-46-6-49-5-64Q10-52 0-37-22-28-26-58Z", STEEL, 3)
MEGAPHONE = cut("M8-22L-62-62Q-78-30-62 4L8-8Z", RED, 3.5, 5) + ellipse(-64, -29, 10, 33, WINE, 3.5)
FLASH = tube("M0 14V-40", SLATE, 9, 3) + circle(-2, -60, 26, STEEL, 3.5) + circle(-4, -60, 17, WHITE, 2) + circle(-4, -60, 7, GLOW, 2)
LANTERN = glow(0, 44, 52, 52) + line("M-12 22Q0-12 12 22", INK, 3.5) + path("M-17 24H17L13 66H-13Z", GLOW, 3.5) + path("M-20 24L0 12 20 24ZM-17 66H17V73H-17Z", SLATE, 3)
WATCH = line("M0 0V34", BRASS, 3) + circle(0, 50, 17, BRASS, 3) + circle(0, 50, 11, WHITE) + line("M0 42v8l6 3", INK, 2)
NOTEBOOK = place(rect(-22, -42, 36, 48, PAPER, 3, 3.5) + line("M-14-28h20M-14-19h20M-14-10h12", SLATE, 2), turn=-10)
COIL = "".join(ellipse(x, 30, 22, 34, "none", 10) + ellipse(x, 30, 22, 34, "none", stroke=AMBER, stroke_width=4) for x in (-4, 6))
TRUMPET = place(tube("M30 0H-40M20 0q8 16-8 16H-20q-12-2-4-16", BRASS, 5, 2.5) + path("M-36-4Q-58-6-68-22V22Q-58 6-36 4Z", BRASS, 3) + line("M-8-2v-12M0-2v-12M8-2v-12", INK, 4), 0, -10, turn=35)

CAST = {
    "detective": Person(OLIVE, "short", CHESTNUT, "coat", "#d3a764", accent=ROSE, build=(48, 38, 42), skull="square", nose="sharp",
                        brow=5.5, whiskers=("pencil",), hat=("fedora", TEAL, INK), pose="inspect", holds=LENS),
    "musician": Person(BROWN, "bouffant", BLACK_HAIR, "gown", ROSE, accent=WINE, neck="pearls", build=(36, 24, 40), legs=160, skull="heart",
                       brow=3, lips="#b3234f", eye_shadow="#7a62a8", trimmings=("flower", "earring"), pose="sassy"),
    "drummer": Person(DEEP, "short", BLACK_HAIR, "braces", WHITE, lower=SLATE, shirt="#f1d489", accent=RED, neck="none", build=(60, 56, 50),
                      legs=140, skull="round", nose="bulb", whiskers=("goatee",), hat=("porkpie", "#4a3d5c", AMBER), pose="hold", holds=STICKS),
    "manager": Person(PINK, "bald", "#77708a", "suit", "#5b3a72", lower="#5b3a72", accent=BRASS, neck="bow", build=(52, 66, 58), legs=112,
                      skull="round", nose="bulb", brow=6.5, whiskers=("handlebar",), trimmings=("monocle",), stripes=True, gloves=WHITE, pose="hips"),
    "fan": Person(FAIR, "ponytail", GINGER, "dress", "#8fd0b6", lower=AMBER, accent=RED, neck="none", build=(34, 26, 34), legs=124, skull="heart",
                  brow=3, lips="#e2606e", whiskers=("freckles",), trimmings=("cat_eyes", "bow"), pose="hold", holds=BOOK),
    "technician": Person(FAIR, "tousled", "#b98a4a", "overalls", "#4b79b0", lower="#4b79b0", shirt=PAPER, neck="none", build=(37, 29, 31), legs=172,
                         skull="long", nose="sharp", trimmings=("headphones",), pose="hold", holds=COIL),
    "bandleader": Person(TAN, "quiff", BLACK_HAIR, "suit", PAPER, accent=WINE, neck="bow", build=(48, 34, 36), legs=158, nose="sharp",
                         whiskers=("pencil",), pose="sassy", holds=TRUMPET),
    "actress": Person(FAIR, "waves", BLONDE, "gown", "#9fd3e0", accent=WHITE, neck="pearls", build=(35, 22, 38), legs=164, skull="heart", brow=3,
                      lips="#d4283f", eye_shadow="#8fb4d6", pose="hips"),
    "director": Person(OLIVE, "short", "#8b8595", "waistcoat", "#3d3a52", lower=OAK, accent=AMBER, neck="scarf", build=(42, 42, 42), legs=128,
                       skull="long", nose="sharp", brow=6, whiskers=("goatee", "pencil"), hat=("beret", WINE, INK), pose="sassy", holds=MEGAPHONE),
    "gaffer": Person(TAN, "bob", "#7c2f2a", "overalls", "#5d7f4c", lower="#5d7f4c", shirt=MANILA, neck="none", build=(50, 40, 48), legs=140,
                     skull="round", lips="#a8404a", brow=4, hat=("scarf", RED, WHITE), pose="sassy", holds=SPANNER),
    "producer": Person(PINK, "slick", GREY, "suit", "#e9dcc0", lower="#e9dcc0", shirt="#3d3a52", accent=LEAF, build=(68, 52, 46), legs=152,
                       skull="square", nose="bulb", brow=6.5, hat=("homburg", "#e9dcc0", INK), trimmings=("cigar",), pose="folded"),
    "paparazzi": Person(OLIVE, "tousled", BLACK_HAIR, "suit", "#c8742f", lower=SLATE, neck="camera", build=(36, 30, 32), legs=130, skull="heart",
                        nose="sharp", hat=("flat_cap", "#7b7f95", INK), trimmings=("press_card",), pose="hold", holds=FLASH),
    "leading_man": Person(OLIVE, "quiff", CHESTNUT, "suit", NIGHT, accent=RED, neck="bow", build=(58, 34, 36), legs=164, skull="square", nose="sharp",
                          whiskers=("handlebar",), pose="hips"),
    "clockworker": Person(PINK, "wild", "#f2efe8", "apron", "#8a5a3c", lower=SLATE, shirt="#cfd9c4", accent=TEAL, neck="bow", build=(38, 38, 38), legs=112,
                          nose="bulb", brow=7, whiskers=("walrus",), trimmings=("glasses", "loupe"), pose="hold", holds=WATCH),
    "apprentice": Person(BROWN, "buns", BLACK_HAIR, "overalls", AMBER, lower=AMBER, shirt=TEAL, neck="none", build=(33, 27, 32), legs=118, skull="heart",
                         brow=3.5, lips="#96404c", trimmings=("goggles",), pose="hips"),
    "watchguard": Person(TAN, "short", "#a9a3ad", "coat", "#4f6b55", accent=RED, neck="scarf", build=(54, 56, 56), legs=150, skull="long", nose="bulb",
                         brow=6, whiskers=("beard",), hat=("kepi", "#4f6b55", INK), pose="hold", holds=LANTERN),
    "police": Person(DEEP, "bun", BLACK_HAIR, "uniform", POLICE, accent=STEEL, neck="none", build=(40, 29, 38), legs=158, brow=3.5, lips="#8f3347",
                     hat=("helmet", POLICE, STEEL), pose="hold", holds=NOTEBOOK),
    "sergeant": Person(PINK, "short", GINGER, "uniform", POLICE, accent=BRASS, neck="none", build=(66, 68, 56), legs=134, skull="square", nose="bulb",
                       brow=7.5, whiskers=("chops", "walrus"), hat=("peaked", POLICE, WHITE), pose="folded"),
}
