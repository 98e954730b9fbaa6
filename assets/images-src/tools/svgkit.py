"""Small SVG drawing kit for the app's artwork.

Every picture is written as a plain SVG document: shapes, text in the app's
Ubuntu family and glyphs taken from the Tabler icon set (MIT, copied into
tabler/ beside this file with its licence). Coordinates are image pixels,
which are content units once the app draws the picture at its own size.
"""
import math
import os
import re
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
TABLER_DIR = os.path.join(HERE, "tabler")

# The app's palette: brand colours and the greys the text and shape tables use.
TEAL = "#2BA597"
TEAL_DARK = "#1F7F74"
TEAL_DEEP = "#17665D"
TEAL_LIGHT = "#BFE6E1"
TEAL_PALE = "#EAF6F4"
AMBER = "#E9AE34"
AMBER_DARK = "#C48D1B"
AMBER_PALE = "#FBF0D9"
ORANGE = "#ED5A34"
ORANGE_DARK = "#C7441F"
ORANGE_PALE = "#FDE6DF"
BLUE = "#0097FF"
BLUE_PALE = "#E5F4FF"
WHITE = "#FFFFFF"
BLACK = "#000000"
GREY_30 = "#4D4D4D"      # "grisOscuro", grey 0.3
GREY_DARK = "#515151"    # (81, 81, 81)
GREY_TEXT = "#525254"    # "grisClaro" (82, 82, 84)
GREY = "#A6A5AA"         # "gris" (166, 165, 170)
GREY_FIELD = "#969699"   # field grey (150, 150, 153)
GREY_LINE = "#CCCCCC"    # (204, 204, 204)
GREY_LIGHT = "#D8D8D8"   # (216, 216, 216)
GREY_SOFT = "#E6E6E6"    # (230, 230, 230)
CREAM = "#F3F2F1"        # (243, 242, 241)

FONT = "Ubuntu"


def fmt(v):
    """Numbers written short and stable (no float noise in the sources)."""
    if isinstance(v, float):
        s = f"{v:.3f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append(f'{name}="{escape(fmt(value))}"')
    return " ".join(out)


class Svg:
    """One picture: a canvas size, shared definitions and drawing calls."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    def add(self, fragment):
        self.body.append(fragment)
        return self

    def define(self, fragment):
        self.defs.append(fragment)

    # --- shapes -----------------------------------------------------------
    def rect(self, x, y, w, h, r=0, fill=WHITE, stroke=None, sw=None, opacity=None, **extra):
        return self.add(f"<rect {attrs(x=x, y=y, width=w, height=h, rx=r or None, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity, **extra)}/>")

    def circle(self, cx, cy, r, fill=WHITE, stroke=None, sw=None, opacity=None, **extra):
        return self.add(f"<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity, **extra)}/>")

    def ellipse(self, cx, cy, rx, ry, fill=WHITE, opacity=None, **extra):
        return self.add(f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, opacity=opacity, **extra)}/>")

    def path(self, d, fill="none", stroke=None, sw=None, opacity=None, cap="round", join="round", **extra):
        return self.add(f"<path {attrs(d=d, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity, stroke_linecap=cap if stroke else None, stroke_linejoin=join if stroke else None, **extra)}/>")

    def line(self, x1, y1, x2, y2, stroke=GREY_LINE, sw=2, cap="round", opacity=None, **extra):
        return self.add(f"<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, stroke_linecap=cap, opacity=opacity, **extra)}/>")

    def polygon(self, points, fill=WHITE, stroke=None, sw=None, opacity=None, join="round"):
        pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
        return self.add(f"<polygon {attrs(points=pts, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity, stroke_linejoin=join if stroke else None)}/>")

    def text(self, x, y, content, size, weight=400, fill=GREY_DARK, anchor="middle", opacity=None, spacing=None):
        """Text whose baseline sits at y; anchor is start, middle or end."""
        return self.add(
            f"<text {attrs(x=x, y=y, font_family=FONT, font_size=size, font_weight=weight, fill=fill, text_anchor=anchor, opacity=opacity, letter_spacing=spacing)}>{escape(content)}</text>")

    def label(self, cx, cy, content, size, weight=500, fill=WHITE, anchor="middle"):
        """Text optically centred on cy (Ubuntu capitals are about 0.7 em tall)."""
        return self.text(cx, cy + size * 0.35, content, size, weight, fill, anchor)

    # --- effects ----------------------------------------------------------
    def shadow_filter(self, blur, dx=0, dy=0, opacity=0.25):
        fid = self.uid("shadow")
        self.define(
            f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{fmt(blur)}"/>'
            f'<feOffset dx="{fmt(dx)}" dy="{fmt(dy)}" result="o"/>'
            f'<feComponentTransfer><feFuncA type="linear" slope="{fmt(opacity)}"/></feComponentTransfer>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')
        return fid

    def blur_filter(self, blur):
        fid = self.uid("blur")
        self.define(f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="{fmt(blur)}"/></filter>')
        return fid

    def clip_rect(self, x, y, w, h, r=0):
        """A rounded-rectangle clip; returns the url() to hand to clip_path."""
        cid = self.uid("clip")
        self.define(f'<clipPath id="{cid}"><rect {attrs(x=x, y=y, width=w, height=h, rx=r or None)}/></clipPath>')
        return f"url(#{cid})"

    def clip_circle(self, cx, cy, r):
        cid = self.uid("clip")
        self.define(f'<clipPath id="{cid}"><circle {attrs(cx=cx, cy=cy, r=r)}/></clipPath>')
        return f"url(#{cid})"

    def group(self, inner, **kw):
        return self.add(f"<g {attrs(**kw)}>{''.join(inner)}</g>")

    def glyph(self, name, cx, cy, size, color, sw=2.0, filled=False, opacity=None, rotate=None):
        self.add(glyph(name, cx, cy, size, color, sw=sw, filled=filled, opacity=opacity, rotate=rotate))
        return self

    def render(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">')
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + "\n" + defs + ("\n" if defs else "") + "\n".join(self.body) + "\n</svg>\n"


_GLYPH_CACHE = {}
_ELEMENT = re.compile(r"<(path|circle|rect|line|polyline|polygon|ellipse)\b([^>]*?)/>", re.S)


def _glyph_elements(name, filled):
    key = (name, filled)
    if key not in _GLYPH_CACHE:
        style = "filled" if filled else "outline"
        with open(os.path.join(TABLER_DIR, style, name + ".svg"), encoding="utf-8") as fh:
            source = fh.read()
        parts = []
        for tag, body in _ELEMENT.findall(source):
            if 'stroke="none"' in body and "M0 0h24v24H0z" in body:
                continue  # the icon set's invisible bounding square
            body = re.sub(r"\s+", " ", body).strip()
            parts.append(f"<{tag} {body}/>")
        _GLYPH_CACHE[key] = "".join(parts)
    return _GLYPH_CACHE[key]


def glyph(name, cx, cy, size, color, sw=2.0, filled=False, opacity=None, rotate=None):
    """A Tabler glyph (24-unit grid) centred on (cx, cy), size pixels across."""
    scale = size / 24.0
    transform = f"translate({fmt(cx - size / 2)} {fmt(cy - size / 2)}) scale({fmt(scale)})"
    if rotate:
        transform = f"rotate({fmt(rotate)} {fmt(cx)} {fmt(cy)}) " + transform
    if filled:
        style = attrs(fill=color, stroke="none", opacity=opacity)
    else:
        style = attrs(fill="none", stroke=color, stroke_width=sw, stroke_linecap="round",
                      stroke_linejoin="round", opacity=opacity)
    return f'<g transform="{transform}" {style}>{_glyph_elements(name, filled)}</g>'


def star_points(cx, cy, outer, inner_ratio=0.5, points=5, rotation=-90):
    pts = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else outer * inner_ratio
        angle = math.radians(rotation + i * 180 / points)
        pts.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return pts


def rounded_star_path(cx, cy, outer, inner_ratio=0.48, corner=0.12):
    """A five-pointed star with softened tips, as a path."""
    pts = star_points(cx, cy, outer, inner_ratio)
    n = len(pts)
    d = []
    for i in range(n):
        p0 = pts[i - 1]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        k = corner if i % 2 == 0 else corner * 0.6
        a = (p1[0] + (p0[0] - p1[0]) * k, p1[1] + (p0[1] - p1[1]) * k)
        b = (p1[0] + (p2[0] - p1[0]) * k, p1[1] + (p2[1] - p1[1]) * k)
        d.append(("M" if i == 0 else "L") + f"{fmt(a[0])} {fmt(a[1])}")
        d.append(f"Q{fmt(p1[0])} {fmt(p1[1])} {fmt(b[0])} {fmt(b[1])}")
    return "".join(d) + "Z"


def pill(svg, x, y, w, h, fill, lip=None, lip_height=0):
    """A rounded bar; an optional darker lip along its bottom gives a pressable look."""
    r = h / 2
    if lip:
        svg.rect(x, y, w, h, r, fill=lip)
        svg.rect(x, y, w, h - lip_height, r, fill=fill)
    else:
        svg.rect(x, y, w, h, r, fill=fill)


def blob_path(cx, cy, rx, ry, factors, rotation=0.0):
    """A smooth closed blob through points around an ellipse (Catmull-Rom)."""
    n = len(factors)
    pts = []
    for i, f in enumerate(factors):
        a = math.radians(rotation + i * 360.0 / n)
        pts.append((cx + rx * f * math.cos(a), cy + ry * f * math.sin(a)))
    d = [f"M{fmt(pts[0][0])} {fmt(pts[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}")
    return "".join(d) + "Z"
