#!/usr/bin/env python3
"""Writes the SVG source of every picture the app draws.

Run from anywhere: python3 assets/images-src/tools/draw_images.py
The sources land under assets/images-src/ mirroring the app's resource root
(app/): "Imagenes/navbar.png" comes from assets/images-src/Imagenes/navbar.svg,
and a source named "x.jpg.svg" becomes the JPEG "x.jpg". scripts/render-images.sh
turns them into the committed PNG and JPEG files and writes the manifest.

Sizes are chosen from where the screens place each picture on the 768 x 1024
content area; the comment on each drawing says which placement decided it.
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the sources folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import *  # noqa: E402,F401,F403
from svgkit import Svg, fmt, glyph, pill, rounded_star_path, star_points  # noqa: E402

SRC_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Pictures that the screens stretch by the screen's own width and height are
# drawn for the reference phone (390 x 844 points), whose visible part of the
# content area is 474 x 1024 units; elsewhere they stretch without harm.
PHONE_W = 474

PICTURES = {}


def picture(path, width, height):
    """Registers a drawing for the resource path (relative to app/)."""
    def register(fn):
        PICTURES[path] = (width, height, fn)
        return fn
    return register


# ---------------------------------------------------------------------------
# Shared motifs
# ---------------------------------------------------------------------------

def brand_mark(svg, cx, cy, r, ring=WHITE, hands=AMBER, crown=None):
    """The product mark: a stopwatch ring whose hands form a tick."""
    sw = r * 0.24
    crown = crown or ring
    svg.rect(cx - r * 0.17, cy - r - sw * 1.05, r * 0.34, sw * 0.8, r * 0.08, fill=crown)
    svg.circle(cx, cy, r - sw / 2, fill="none", stroke=ring, sw=sw)
    d = (f"M{fmt(cx - r * 0.36)} {fmt(cy + r * 0.02)} L{fmt(cx - r * 0.08)} {fmt(cy + r * 0.30)} "
         f"L{fmt(cx + r * 0.40)} {fmt(cy - r * 0.30)}")
    svg.path(d, stroke=hands, sw=r * 0.2)


def word_logo(svg, width, height, size, word_color, ring, hands):
    """"Obrix" set in Ubuntu Bold with the mark standing in for the O."""
    mark_d = size * 0.74
    gap = size * 0.05
    brix_w = size * 1.79
    start = (width - (mark_d + gap + brix_w)) / 2
    baseline = height / 2 + size * 0.39
    r = mark_d / 2
    brand_mark(svg, start + r, baseline - r, r, ring=ring, hands=hands)
    svg.text(start + mark_d + gap - size * 0.07, baseline, "brix", size, 700, word_color, anchor="start")


def band(svg, x, y, w, h, r, band_y, band_h, color, band_x=None, band_w=None):
    """A strip of colour inside a rounded card, clipped to the card's corners."""
    clip = svg.clip_rect(x, y, w, h, r)
    svg.rect(band_x if band_x is not None else x, band_y, band_w if band_w is not None else w, band_h,
             fill=color, clip_path=clip)


def card(svg, x, y, w, h, r, fill=WHITE, border=GREY_SOFT, bw=2, shadow=True):
    if shadow:
        fid = svg.shadow_filter(blur=max(2, r * 0.25), dy=max(1, r * 0.12), opacity=0.16)
        svg.rect(x, y, w, h, r, fill=fill, stroke=border, sw=bw, filter=f"url(#{fid})")
    else:
        svg.rect(x, y, w, h, r, fill=fill, stroke=border, sw=bw)


def person_silhouette(svg, cx, cy, r, color):
    """A neutral head-and-shoulders figure filling a circle of radius r."""
    svg.circle(cx, cy - r * 0.22, r * 0.34, fill=color)
    d = (f"M{fmt(cx - r * 0.66)} {fmt(cy + r * 0.78)} "
         f"C{fmt(cx - r * 0.62)} {fmt(cy + r * 0.28)} {fmt(cx - r * 0.30)} {fmt(cy + r * 0.16)} {fmt(cx)} {fmt(cy + r * 0.16)} "
         f"C{fmt(cx + r * 0.30)} {fmt(cy + r * 0.16)} {fmt(cx + r * 0.62)} {fmt(cy + r * 0.28)} {fmt(cx + r * 0.66)} {fmt(cy + r * 0.78)} Z")
    svg.path(d, fill=color)


def avatar_disc(svg, cx, cy, r, bg=GREY_SOFT, fg=GREY):
    """A missing photo: a neutral silhouette in a clipped disc."""
    cid = svg.uid("clip")
    svg.define(f'<clipPath id="{cid}"><circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"/></clipPath>')
    svg.circle(cx, cy, r, fill=bg)
    inner = Svg(1, 1)
    person_silhouette(inner, cx, cy + r * 0.12, r, fg)
    svg.group(inner.body, clip_path=f"url(#{cid})")


def labelled_button(svg, text, fill, lip, text_color=WHITE, size=None):
    w, h = svg.width, svg.height
    pill(svg, 2, 2, w - 4, h - 4, fill, lip=lip, lip_height=max(4, h * 0.07))
    svg.label(w / 2, h / 2 - h * 0.035, text, size or h * 0.36, 500, text_color)


def icon_disc(svg, name, fill, fg=WHITE, scale=0.56, sw=2.0, filled=False, ring=None):
    w, h = svg.width, svg.height
    r = min(w, h) / 2 - (2 if ring else 1)
    svg.circle(w / 2, h / 2, r, fill=fill, stroke=ring, sw=3 if ring else None)
    svg.glyph(name, w / 2, h / 2, min(w, h) * scale, fg, sw=sw, filled=filled)


def plain_glyph(svg, name, color, scale=0.84, sw=2.0, filled=False):
    w, h = svg.width, svg.height
    svg.glyph(name, w / 2, h / 2, min(w, h) * scale, color, sw=sw, filled=filled)


def soft_blobs(svg, blobs):
    for cx, cy, r, color, op in blobs:
        svg.circle(cx, cy, r, fill=color, opacity=op)


# ---------------------------------------------------------------------------
# Backgrounds, bars and panels
# ---------------------------------------------------------------------------

@picture("Imagenes/background.jpg", 768, 1024)
def background(svg):
    # The home and the forms draw over it at 768 x 1024: a quiet cream field.
    svg.rect(0, 0, 768, 1024, fill=CREAM)
    soft_blobs(svg, [(760, 930, 260, TEAL, 0.07), (640, 1060, 180, AMBER, 0.08),
                     (-40, 820, 170, TEAL, 0.05), (120, 1050, 120, ORANGE, 0.05)])


@picture("Imagenes/background4.jpg", 768, 1024)
def background4(svg):
    # The older welcome: white logo and buttons stand on teal.
    svg.rect(0, 0, 768, 1024, fill=TEAL)
    soft_blobs(svg, [(690, 120, 260, WHITE, 0.07), (60, 860, 300, TEAL_DEEP, 0.18),
                     (720, 980, 160, AMBER, 0.12), (120, 200, 90, WHITE, 0.05)])


@picture("Imagenes/background5.jpg", 764, 1028)
def background5(svg):
    # The splash (drawn 764 x 1028) with the white mark at its centre.
    svg.rect(0, 0, 764, 1028, fill=TEAL)
    for i, (r, op) in enumerate([(460, 0.05), (340, 0.06), (230, 0.07)]):
        svg.circle(382, 514, r, fill=WHITE, opacity=op)
    soft_blobs(svg, [(700, 980, 140, AMBER, 0.12), (40, 60, 120, TEAL_DEEP, 0.2)])


@picture("Imagenes/Login.png", 484, 1044)
def login(svg):
    # Welcome and sign-in: stretched to 1.02 of the visible width and height.
    # The white logo and word sit on the teal top; the tagline, the fields and
    # the buttons on the light part below y 470. Only bands and waves, so the
    # picture stands being stretched to other screen shapes.
    svg.rect(0, 0, 484, 1044, fill=CREAM)
    svg.path("M0 0 H484 V400 C400 470 330 412 242 436 C160 458 80 474 0 428 Z", fill=TEAL)
    svg.path("M0 0 H484 V150 C380 210 250 120 120 190 C70 216 30 220 0 210 Z", fill=WHITE, opacity=0.06)
    svg.path("M0 428 C80 474 160 458 242 436 C330 412 400 470 484 400 V418 C400 488 330 430 242 454 "
             "C160 476 80 492 0 446 Z", fill=AMBER)
    svg.path("M0 1044 V930 C120 880 260 990 484 910 V1044 Z", fill=TEAL, opacity=0.07)


@picture("Imagenes/navbar.png", 768, 77)
def navbar(svg):
    # Title bar: stretched to W x 0.1 W (768 x 76.8 at full width).
    svg.rect(0, 0, 768, 77, fill=TEAL)
    svg.rect(0, 73, 768, 4, fill=TEAL_DARK)


@picture("Imagenes/navbar_inferior.png", 768, 105)
def navbar_inferior(svg):
    # The home's bottom bar: visible width x 105, scaled 1.2, under the three tabs.
    svg.rect(0, 0, 768, 105, fill=WHITE)
    svg.rect(0, 0, 768, 2, fill=GREY_SOFT)
    svg.rect(0, 2, 768, 3, fill=GREY_SOFT, opacity=0.5)


@picture("Imagenes/navbar_entrevista.png", 478, 102)
def navbar_entrevista(svg):
    # Interview / support banner under the bar: safe width + 0.1 f by 0.1 of
    # the safe height (478 x 102 on the reference phone); two white centred
    # lines are written over it.
    svg.path("M0 0 H478 V80 Q478 102 456 102 H22 Q0 102 0 80 Z", fill=ORANGE)
    svg.rect(0, 0, 478, 6, fill=ORANGE_DARK, opacity=0.6)


@picture("Imagenes/cloud.png", 614, 760)
def cloud(svg):
    # The home's teal blob behind the photo, white name and area: 0.8 W wide,
    # centred on the photo placeholder (the photo is about half its width).
    from svgkit import blob_path
    # It reaches 0.6 of the photo's width below it, under the name and area.
    svg.path(blob_path(307, 382, 300, 370, [1.0, 0.96, 1.0, 0.95, 1.0, 0.96, 1.0, 0.95, 1.0, 0.96], rotation=-90),
             fill=TEAL)
    svg.path(blob_path(307, 400, 252, 318, [1.0, 0.96, 0.99, 0.95, 1.0, 0.96, 0.99, 0.96, 1.0, 0.95], rotation=-72),
             fill=TEAL_DARK, opacity=0.2)
    soft_blobs(svg, [(470, 140, 46, WHITE, 0.08), (130, 640, 34, WHITE, 0.07)])


@picture("Imagenes/fondo_entrevista2.png", 768, 1024)
def fondo_entrevista2(svg):
    # Interview screen backdrop, drawn centred at 0.9 x 0.8 over white.
    svg.rect(0, 0, 768, 1024, fill=WHITE)
    soft_blobs(svg, [(740, 140, 220, TEAL, 0.06), (20, 980, 260, AMBER, 0.07),
                     (700, 1000, 140, TEAL, 0.05)])


@picture("Imagenes/FondoTransparenteNegativo.png", 768, 1024)
def fondo_transparente_negativo(svg):
    # Coach-mark backdrop stretched over twice the visible area.
    svg.rect(0, 0, 768, 1024, fill=BLACK, opacity=0.74)


@picture("Imagenes/fondo_combo_over.png", 120, 120)
def fondo_combo_over(svg):
    # Pressed look of every hit area and the calendar's touch areas: it must not
    # be seen, yet keep a non-empty picture that takes touches.
    svg.rect(0, 0, 120, 120, fill=WHITE, opacity=0.004)


@picture("Imagenes/boton_trans.png", 64, 64)
def boton_trans(svg):
    svg.rect(0, 0, 64, 64, fill=WHITE, opacity=0.004)


@picture("Imagenes/menu_fondo.png", 540, 3000)
def menu_fondo(svg):
    # Side menu panel, 540 x 3000 from 100 units above the top edge; the logo
    # sits 200 units down it.
    svg.rect(0, 0, 540, 3000, fill=WHITE)
    svg.rect(0, 0, 540, 300, fill=TEAL_PALE)
    svg.rect(0, 298, 540, 2, fill=GREY_SOFT)
    svg.rect(532, 0, 8, 3000, fill=TEAL)


@picture("Imagenes/btn_cerrar_.png", 768, 1024)
def btn_cerrar_(svg):
    # The side menu's close area (768 x 1024 at the panel's right edge): clear,
    # with a close button just right of the panel.
    svg.rect(0, 0, 768, 1024, fill=WHITE, opacity=0.004)
    svg.circle(64, 512, 34, fill=WHITE)
    svg.glyph("x", 64, 512, 40, TEAL, sw=2.6)


@picture("Imagenes/panelInformacion.png", 768, 307)
def panel_informacion(svg):
    # Shift-list row: w x 0.4 w (10 f wide); rows touch, so the card keeps a margin.
    card(svg, 10, 8, 748, 287, 22)
    band(svg, 10, 8, 748, 287, 22, 8, 287, TEAL, band_w=12)


@picture("Imagenes/panel_detalle.png", 738, 1476)
def panel_detalle(svg):
    # Offline shift view blocks: 0.96 safe width wide, twice as high.
    card(svg, 12, 10, 714, 1452, 30)
    band(svg, 12, 10, 714, 1452, 30, 10, 16, TEAL)


@picture("Imagenes/panel1.png", 680, 230)
def panel1(svg):
    # Older hours-summary panel: (w - 88) x 0.3 w with w = 768.
    card(svg, 8, 6, 664, 214, 24)
    band(svg, 8, 6, 664, 214, 24, 6, 14, TEAL)


@picture("Imagenes/panel2.png", 680, 230)
def panel2(svg):
    card(svg, 8, 6, 664, 214, 24)
    band(svg, 8, 6, 664, 214, 24, 6, 14, AMBER)


@picture("Imagenes/panel3.png", 560, 240)
def panel3(svg):
    # Older empty-shift panels, drawn at scale 1.3 in a 768-wide view.
    card(svg, 8, 6, 544, 224, 24)
    svg.rect(32, 40, 200, 22, 11, fill=GREY_SOFT)
    svg.rect(32, 86, 480, 16, 8, fill=CREAM)
    svg.rect(32, 118, 420, 16, 8, fill=CREAM)
    svg.rect(32, 150, 360, 16, 8, fill=CREAM)


@picture("Imagenes/fondo_perfil.png", 720, 300)
def fondo_perfil(svg):
    # Cards of the older shift detail, stretched to each section.
    card(svg, 8, 6, 704, 284, 26)


@picture("Imagenes/fondo_alerta_inicio.png", 460, 400)
def fondo_alerta_inicio(svg):
    # Notice card ("Activación", "Código enviado"...), drawn at its size or
    # scaled 1.3 x 0.8; title near its top, a choice at the foot.
    svg.rect(4, 4, 452, 392, 30, fill=WHITE)
    band(svg, 4, 4, 452, 392, 30, 4, 12, TEAL)


@picture("Imagenes/fondo_busqueda.png", 441, 154)
def fondo_busqueda(svg):
    # Notification row: 0.93 of the safe width by 0.15 of the safe height.
    card(svg, 6, 8, 429, 136, 18)
    band(svg, 6, 8, 429, 136, 18, 8, 136, TEAL, band_w=9)


@picture("Imagenes/seccion_calificacion.png", 768, 192)
def seccion_calificacion(svg):
    # Rating row: width x 0.25 width; white title centred 0.2 h from the top,
    # stars of 0.44 h centred at 0.66 h.
    card(svg, 4, 4, 760, 184, 26)
    band(svg, 4, 4, 760, 184, 26, 4, 72, TEAL)


@picture("Imagenes/fondo_registro.png", 690, 77)
def fondo_registro(svg):
    # Entry row of the forms: 9 x 1 unit, 0.93 safe width, or 65 high.
    svg.rect(2, 2, 686, 73, 16, fill=WHITE, stroke=GREY_LINE, sw=2.5)


@picture("Imagenes/fondo_opciones.png", 690, 65)
def fondo_opciones(svg):
    # Option rows of the older drop-downs, 65 high.
    svg.rect(2, 2, 686, 61, 14, fill=CREAM, stroke=GREY_SOFT, sw=2.5)
    svg.circle(40, 32.5, 7, fill=TEAL, opacity=0.6)


@picture("Imagenes/fondo_horario.png", 150, 70)
def fondo_horario(svg):
    # Start and end boxes of the emergency screen, 150 wide, time at size 28.
    svg.rect(2, 2, 146, 66, 16, fill=WHITE, stroke=TEAL, sw=3)


@picture("Imagenes/input_hora.png", 440, 84)
def input_hora(svg):
    # Time field of "Añadir horario" (drawn at scale 1): hour, minutes and
    # AM/PM are written over its left part at size 30; the clock sits right.
    svg.rect(2, 2, 436, 80, 18, fill=WHITE, stroke=GREY_LINE, sw=2.5)
    band(svg, 2, 2, 436, 80, 18, 2, 80, TEAL_PALE, band_x=356, band_w=82)
    svg.line(356, 2, 356, 82, stroke=GREY_LINE, sw=2.5, cap="butt")
    svg.rect(2, 2, 436, 80, 18, fill="none", stroke=GREY_LINE, sw=2.5)
    svg.glyph("clock", 397, 42, 44, TEAL, sw=2.1)


@picture("Imagenes/fondo_subir.png", 420, 80)
def fondo_subir(svg):
    # "Subir documento" button behind its orange label; the upload glyph keeps left.
    svg.rect(3, 3, 414, 74, 18, fill=WHITE, stroke=ORANGE, sw=3, stroke_dasharray="10 7")
    svg.glyph("cloud-upload", 44, 40, 40, ORANGE, sw=2)


@picture("Imagenes/barra_busqueda1.png", 474, 102)
def barra_busqueda1(svg):
    # Older search bar: the visible width by 0.1 of the bottom edge; the text
    # field (safe width less 60, 40 high) is laid over its middle.
    svg.rect(0, 0, 474, 102, fill=TEAL_PALE)
    svg.rect(22, 25, 430, 52, 26, fill=WHITE, stroke=TEAL_LIGHT, sw=2)
    svg.glyph("search", 424, 51, 28, TEAL, sw=2.2)


@picture("Imagenes/sombra.png", 706, 152)
def sombra(svg):
    # Card shadow: (width + 0.18 f) x (height + 0.18 f), behind the slot cards.
    fid = svg.blur_filter(6)
    svg.rect(12, 12, 682, 128, 18, fill=BLACK, opacity=0.22, filter=f"url(#{fid})")


@picture("Imagenes/fondo_foto.png", 768, 1024)
def fondo_foto(svg):
    # Photo crop frame over the picked photo (at 90 % opacity): dark around a
    # window of 1/2.2 x 1/2.9 of the frame at the centre.
    mid = svg.uid("hole")
    svg.define(f'<mask id="{mid}"><rect width="768" height="1024" fill="#fff"/>'
               f'<circle cx="384" cy="512" r="176" fill="#000"/></mask>')
    svg.rect(0, 0, 768, 1024, fill=BLACK, opacity=0.62, mask=f"url(#{mid})")
    svg.circle(384, 512, 178, fill="none", stroke=WHITE, sw=4)
    for angle in range(0, 360, 90):
        a = math.radians(angle)
        x, y = 384 + 200 * math.cos(a), 512 + 200 * math.sin(a)
        svg.circle(x, y, 5, fill=WHITE, opacity=0.8)


@picture("Imagenes/fondo_calendario.png", 768, 560)
def fondo_calendario_toolkit(svg):
    calendar_card(svg)


def calendar_card(svg):
    w, h = svg.width, svg.height
    card(svg, 6, 6, w - 12, h - 12, 24)


@picture("Calendario/Imagenes/fondo_calendario.png", 768, 560)
def fondo_calendario(svg):
    # Month grid background: W wide, fitted to the six rows (about 7.3 f).
    calendar_card(svg)


@picture("Calendario/Imagenes/fondo_calendario_semana.png", 474, 154)
def fondo_calendario_semana(svg):
    # Week strip background: W by 0.15 of the safe height.
    calendar_card(svg)


# ---------------------------------------------------------------------------
# Buttons that carry their own label, and plain button faces
# ---------------------------------------------------------------------------

LABELLED = {
    # image: (text, fill, lip). Each is drawn at its own size and no label is
    # written over it by the screens, so the words are part of the picture.
    "btn_pazysalvo": ("Aceptar y enviar", TEAL, TEAL_DARK),
    "btn_agendar": ("Agendar entrevista", TEAL, TEAL_DARK),
    "btn_finalizar": ("Finalizar", TEAL, TEAL_DARK),
    "btn_siguiente_nuevo": ("Siguiente", TEAL, TEAL_DARK),
    "btn_prolongar": ("Prolongar turno", TEAL, TEAL_DARK),
    "btn_solicitar_codigo": ("Solicitar código", TEAL, TEAL_DARK),
    "btn_validar_codigo": ("Validar código", TEAL, TEAL_DARK),
    "btn_cambiar": ("Cambiar contraseña", TEAL, TEAL_DARK),
    "Cuentaantigua": ("Crear cuenta", AMBER, AMBER_DARK),
}


def _labelled(name, text, fill, lip):
    @picture(f"Imagenes/{name}.png", 560, 90)
    def draw(svg):
        labelled_button(svg, text, fill, lip)
    return draw


for _name, (_text, _fill, _lip) in LABELLED.items():
    _labelled(_name, _text, _fill, _lip)


@picture("Imagenes/Cuentanueva.png", 560, 90)
def cuentanueva(svg):
    # Sign-in button of the older welcome, on teal: a white face, teal words.
    pill(svg, 2, 2, 556, 86, WHITE, lip=GREY_LIGHT, lip_height=6)
    svg.label(280, 42, "Ingresar", 32, 500, TEAL)


@picture("Imagenes/btn_aceptar.png", 400, 84)
def btn_aceptar(svg):
    # Closes the clearance document view; centred at y 930.
    labelled_button(svg, "Aceptar", TEAL, TEAL_DARK)


def _face(name, fill, lip):
    # Faces of the labelled image buttons: w x 0.3 w, white label written at
    # 0.09 w, 0.05 h above the centre, so the lip sits below the words.
    @picture(f"Imagenes/{name}.png", 540, 162)
    def draw(svg):
        pill(svg, 3, 3, 534, 156, fill, lip=lip, lip_height=12)
        svg.rect(40, 16, 460, 10, 5, fill=WHITE, opacity=0.12)
    return draw


_face("btn_verde", TEAL, TEAL_DARK)
_face("btn_rojo", ORANGE, ORANGE_DARK)
_face("btn_amarillo", AMBER, AMBER_DARK)


def _tab(name, corners, selected):
    # Shift-list tabs (and the two tabs of "Añadir horario"): W / 3 - 20 by 45
    # (138 x 45 on the reference phone), side by side as one segmented control.
    # Labels are written over them: blue (0, 151, 255) on the plain face,
    # white on the selected one.
    w, h, r, e = 138, 45, 12, 1.5

    @picture(f"Imagenes/{name}.png", w, h)
    def draw(svg):
        left_r, right_r = corners
        d = (f"M{r if left_r else e} {e} H{w - (r if right_r else e)} "
             + (f"Q{w - e} {e} {w - e} {r} V{h - r} Q{w - e} {h - e} {w - r} {h - e} " if right_r else f"V{h - e} ")
             + f"H{r if left_r else e} "
             + (f"Q{e} {h - e} {e} {h - r} V{r} Q{e} {e} {r} {e} Z" if left_r else f"V{e} Z"))
        svg.path(d, fill=BLUE if selected else WHITE, stroke=BLUE, sw=3)
    return draw


for _base, _corners in (("btn_solicitudes", (True, False)), ("btn_porConfirmar", (False, False)),
                        ("btn_Confirmado", (False, True))):
    _tab(_base, _corners, False)
    _tab(_base + "_over", _corners, True)


# ---------------------------------------------------------------------------
# White glyphs for the teal title bars
# ---------------------------------------------------------------------------

def _bar_icon(name, size, glyph_name, scale=0.8, sw=2.4, note=""):
    @picture(f"Imagenes/{name}.png", size, size)
    def draw(svg):
        plain_glyph(svg, glyph_name, WHITE, scale=scale, sw=sw)
    return draw


# Back arrow of every bar: drawn 0.5 f square.
_bar_icon("IconoRegresar", 40, "chevron-left", scale=1.0, sw=3)
# "+" of the day availability list: 0.7 f square; older areas list at its size.
_bar_icon("icono_mas", 56, "plus", scale=0.86, sw=2.6)
# Reload of the document views: scale 0.16 and 0.3 on the bar (26 to 48 units).
_bar_icon("icono_recargar", 160, "refresh", scale=0.84, sw=2.2)
# Time picker bar: close at its left (tour: scale 0.9), save at its right.
_bar_icon("icono_cerrar", 56, "x", scale=0.8, sw=2.6)
_bar_icon("icono_guardar", 60, "circle-check", scale=0.86, sw=2.2)
# Older screens: back and home buttons at their own size (back at 0.8).
_bar_icon("btn_regresar", 60, "arrow-left", scale=0.8, sw=2.6)
_bar_icon("icono_casa_white", 60, "home", scale=0.8, sw=2.2)


@picture("Imagenes/btn_campana.png", 45, 45)
def btn_campana(svg):
    # The home's bell: 45 x 45 scaled 0.75 on the bar, swinging from its top.
    plain_glyph(svg, "bell", WHITE, scale=0.9, sw=2.3)


@picture("Imagenes/btn_puntos.png", 80, 80)
def btn_puntos(svg):
    # Side-menu button, scaled 0.5 on the bar's centre line.
    plain_glyph(svg, "menu-2", WHITE, scale=0.8, sw=2.6)


@picture("Imagenes/icono_onoff.png", 56, 56)
def icono_onoff(svg):
    # Count badge beside the bell (scale 0.5); the count is written over it in black.
    svg.circle(28, 28, 26, fill=AMBER, stroke=WHITE, sw=3)


@picture("Imagenes/btn_sos.png", 90, 90)
def btn_sos(svg):
    # Incident button at the bar's right end, scale 0.7.
    svg.circle(45, 45, 42, fill=ORANGE, stroke=WHITE, sw=4)
    svg.label(45, 45, "SOS", 28, 700, WHITE)


# ---------------------------------------------------------------------------
# Row and field icons
# ---------------------------------------------------------------------------

def _row_icon(name, glyph_name, w=96, h=96, color=ORANGE, sw=1.9, scale=0.86):
    # Icons of the orange-outlined rows (shift detail, profile, sign-up),
    # drawn as factor icons at 0.0075 x fontsize: 96 px become 0.72 f, inside
    # rows 1.1 f high. The address pin is drawn at 0.0085 x fontsize.
    @picture(f"Imagenes/{name}.png", w, h)
    def draw(svg):
        svg.glyph(glyph_name, w / 2, h / 2, min(w, h) * scale, color, sw=sw)
    return draw


for _name, _glyph in (("IconoTareas", "checklist"), ("IconoTransporte", "bus"),
                      ("IconoAlimentacion", "tools-kitchen-2"), ("icono_roturas", "glass-off"),
                      ("icono_propinas", "coin"), ("icono_experiencia", "briefcase"),
                      ("icono_titulo", "school"), ("icono_carnet", "id"), ("icono_probeta", "flask"),
                      ("icono_trofeo", "trophy"), ("icono_reloj", "clock"), ("icono_area", "category")):
    _row_icon(_name, _glyph)

_row_icon("icono_direccion2", "map-pin", w=84, h=96, scale=0.9)
# Locations editor rows ("Mi casa", "Ubicación frecuente") and the older search
# rows (house at scale 0.5): teal, to tell places from the orange row icons.
_row_icon("icono_casa", "home", color=TEAL)
_row_icon("icono_direccion", "map-pin", color=TEAL)


def _field_icon(name, glyph_name, size=64, color=TEAL, sw=2.0):
    # Icons beside the form fields, drawn square at the size the form gives.
    @picture(f"Imagenes/{name}.png", size, size)
    def draw(svg):
        svg.glyph(glyph_name, size / 2, size / 2, size * 0.84, color, sw=sw)
    return draw


for _name, _glyph in (("icono_nombres", "user"), ("icono_telefono", "phone"), ("icono_email", "mail"),
                      ("icono_calendario", "calendar"), ("icono_contrasena", "lock")):
    _field_icon(_name, _glyph)

_field_icon("icono_archivo", "file-text", size=56)


@picture("Imagenes/ojo.png", 64, 64)
def ojo(svg):
    # Eye of the password field, fitted into half the frame's height.
    plain_glyph(svg, "eye", GREY_FIELD, scale=0.86, sw=2.0)


@picture("Imagenes/ojo_abierto.png", 64, 64)
def ojo_abierto(svg):
    plain_glyph(svg, "eye", TEAL, scale=0.86, sw=2.0)


@picture("Imagenes/ojo_cerrado.png", 64, 64)
def ojo_cerrado(svg):
    plain_glyph(svg, "eye-off", GREY_FIELD, scale=0.86, sw=2.0)


@picture("Imagenes/icono_cambiar.png", 26, 42)
def icono_cambiar(svg):
    # Drop-down arrow: drawn at 0.9 of its size at half opacity and turned
    # 90 degrees, so this right-pointing chevron points down on a closed box.
    svg.path("M6 5 L20 21 L6 37", stroke=GREY_DARK, sw=5)


@picture("Imagenes/icono_siguiente.png", 56, 56)
def icono_siguiente(svg):
    # Arrow of a notification row, scaled 0.8.
    icon_disc(svg, "chevron-right", TEAL, scale=0.6, sw=2.8)


@picture("Imagenes/Icono_descargar.png", 80, 80)
def icono_descargar(svg):
    # Download icon of the document viewer, 1 f wide, beside the orange text.
    plain_glyph(svg, "download", ORANGE, scale=0.84, sw=2.0)


@picture("Imagenes/icono_x.png", 416, 416)
def icono_x(svg):
    # Delete mark of an availability slot card, drawn at 0.0012 x fontsize:
    # 416 px become 0.5 f on a card 1.8 f high.
    svg.circle(208, 208, 196, fill=ORANGE_PALE)
    svg.path("M138 138 L278 278 M278 138 L138 278", stroke=ORANGE, sw=34)


@picture("Imagenes/icono_borrar.png", 200, 200)
def icono_borrar(svg):
    # Older delete icon, drawn at a quarter of its size.
    plain_glyph(svg, "trash", ORANGE, scale=0.8, sw=1.8)


@picture("Imagenes/icono_cancelar.png", 48, 48)
def icono_cancelar(svg):
    icon_disc(svg, "x", ORANGE, scale=0.6, sw=3)


@picture("Imagenes/icono_agregar.png", 48, 48)
def icono_agregar(svg):
    # Add icon of the older studies card.
    icon_disc(svg, "plus", TEAL, scale=0.62, sw=3)


@picture("Imagenes/btn_agregar.png", 48, 48)
def btn_agregar(svg):
    # Add mark of the older search rows (40 x 40, or a square the caller gives).
    icon_disc(svg, "plus", TEAL, scale=0.62, sw=3)


@picture("Imagenes/icono_agregar_verde.png", 64, 64)
def icono_agregar_verde(svg):
    # The green "+" of the album, areas and roles (0.5 f).
    icon_disc(svg, "plus", TEAL, scale=0.62, sw=3)


@picture("Imagenes/iconoAgregar.png", 80, 80)
def icono_agregar_foto_mark(svg):
    # "+" on the grey disc of the photo frame, 1 f square.
    icon_disc(svg, "camera-plus", TEAL, scale=0.56, sw=2.2, ring=WHITE)


@picture("Imagenes/IconoValidado.png", 56, 56)
def icono_validado(svg):
    # Validated badge beside "Validado" on the profile cards (0.7 f).
    plain_glyph(svg, "rosette-discount-check", TEAL, scale=0.96, filled=True)


@picture("Imagenes/icono_gps.png", 96, 96)
def icono_gps(svg):
    # Own-position button of the map picker.
    svg.circle(48, 48, 44, fill=WHITE, stroke=GREY_LINE, sw=3)
    svg.glyph("current-location", 48, 48, 56, TEAL, sw=2.2)


@picture("Imagenes/icono_grabacion.png", 96, 96)
def icono_grabacion(svg):
    # Voice recording of the languages form.
    icon_disc(svg, "microphone", ORANGE, scale=0.56, sw=2.2)


@picture("Imagenes/IconoMarcador.png", 64, 80)
def icono_marcador(svg):
    # Map marker of the location picker; its tip is the bottom centre.
    svg.path("M32 78 C24 62 6 48 6 30 A26 26 0 0 1 58 30 C58 48 40 62 32 78 Z", fill=ORANGE, stroke=WHITE, sw=3)
    svg.circle(32, 30, 10, fill=WHITE)


@picture("Imagenes/IconoMarcadorRadio.png", 120, 120)
def icono_marcador_radio(svg):
    # Business position on the shift's map: a pin inside its area.
    svg.circle(60, 60, 56, fill=TEAL, opacity=0.18, stroke=TEAL, sw=3)
    svg.circle(60, 60, 12, fill=ORANGE, stroke=WHITE, sw=4)


# ---------------------------------------------------------------------------
# Ticks, stars, thumbs
# ---------------------------------------------------------------------------

def tick_box(svg, x, y, size, on):
    r = size * 0.2
    if on:
        svg.rect(x + 2, y + 2, size - 4, size - 4, r, fill=TEAL, stroke=TEAL, sw=3)
        svg.path(f"M{fmt(x + size * 0.26)} {fmt(y + size * 0.52)} L{fmt(x + size * 0.43)} {fmt(y + size * 0.69)} "
                 f"L{fmt(x + size * 0.75)} {fmt(y + size * 0.34)}", stroke=WHITE, sw=size * 0.11)
    else:
        svg.rect(x + 2.5, y + 2.5, size - 5, size - 5, r, fill=WHITE, stroke=GREY_FIELD, sw=3.5)


@picture("Imagenes/checkon.png", 64, 64)
def checkon(svg):
    # Tick boxes: drawn square (0.6 to 0.7 f) or scaled as image buttons.
    tick_box(svg, 0, 0, 64, True)


@picture("Imagenes/checkoff.png", 64, 64)
def checkoff(svg):
    tick_box(svg, 0, 0, 64, False)


@picture("Imagenes/checkboxsheet3.png", 130, 65)
def checkboxsheet3(svg):
    # Two-frame sheet of 65 x 65 frames: frame 1 ticked, frame 2 unticked.
    tick_box(svg, 0, 0, 65, True)
    tick_box(svg, 65, 0, 65, False)


@picture("Imagenes/icono_habilidad_on.png", 80, 80)
def icono_habilidad_on(svg):
    # Skill held: beside a teal name.
    icon_disc(svg, "check", TEAL, scale=0.6, sw=3)


@picture("Imagenes/icono_habilidad_off.png", 80, 80)
def icono_habilidad_off(svg):
    # Skill not held: beside an orange-red name.
    svg.circle(40, 40, 36, fill=WHITE, stroke=ORANGE, sw=4)
    svg.glyph("plus", 40, 40, 44, ORANGE, sw=2.6)


def star(svg, cx, cy, outer, fill, stroke=None, sw=None):
    svg.path(rounded_star_path(cx, cy, outer), fill=fill, stroke=stroke, sw=sw)


def _star(path, size, fill, stroke=None):
    @picture(path, size, size)
    def draw(svg):
        c = size / 2
        star(svg, c, c + size * 0.03, size * 0.47, fill, stroke, size * 0.06 if stroke else None)
    return draw


# Star rows: size x size (empty) and 0.85 size (filled), up to 0.11 W.
_star("Imagenes/icono_calificacion.png", 100, GREY_SOFT, GREY_LINE)
_star("Imagenes/icono_calificacion_c.png", 100, AMBER)
_star("Imagenes/estrella_rellena.png", 100, AMBER)
# The home's stars on the teal cloud and the older profile's: scaled 0.75,
# 25 units apart.
_star("Imagenes/calificacion2.png", 32, TEAL_DARK, WHITE)
_star("Imagenes/calificacion2_c.png", 32, AMBER)
_star("Imagenes/calificacion.png", 32, GREY_SOFT, GREY_LINE)
_star("Imagenes/calificacion_c.png", 32, AMBER)
# A special date of the calendar: white number over the star, 1 f square.
_star("Calendario/Imagenes/icono_estrella.png", 80, AMBER)


@picture("Imagenes/icono_like.png", 192, 192)
def icono_like(svg):
    # Thumbs of the business rating, 2.5 f square; the unchosen one is dimmed.
    icon_disc(svg, "thumb-up", TEAL, scale=0.5, sw=2)


@picture("Imagenes/icono_dislike.png", 192, 192)
def icono_dislike(svg):
    icon_disc(svg, "thumb-down", ORANGE, scale=0.5, sw=2)


@picture("Imagenes/icono_like_transparente.png", 200, 200)
def icono_like_transparente(svg):
    # "Registro exitoso" mark on the green veil.
    svg.circle(100, 100, 92, fill=WHITE, opacity=0.16, stroke=WHITE, sw=6)
    svg.glyph("thumb-up", 100, 100, 104, WHITE, sw=1.8)


# ---------------------------------------------------------------------------
# The home: switch, tabs, photo
# ---------------------------------------------------------------------------

@picture("Imagenes/mask_on_off.png", 140, 72)
def mask_on_off(svg):
    # Emergency switch track, drawn at scale 0.5 (70 x 36).
    svg.rect(2, 2, 136, 68, 34, fill=GREY_LIGHT, stroke=GREY, sw=3)


@picture("Imagenes/fondo_on_off.png", 140, 72)
def fondo_on_off(svg):
    # Its "on" face, shown over the track; the bolt stays clear of the knob,
    # which sits at the right end when the switch is on.
    svg.rect(2, 2, 136, 68, 34, fill=TEAL, stroke=TEAL_DARK, sw=3)
    svg.glyph("bolt", 40, 36, 30, WHITE, sw=2.2)


@picture("Imagenes/btn_on_off.png", 140, 72)
def btn_on_off(svg):
    # The knob, on the track's canvas at its left end: the home moves the
    # whole picture 30 to 35 units (60 to 70 px here) right to switch it on.
    fid = svg.shadow_filter(blur=2.5, dy=1.5, opacity=0.3)
    svg.circle(37, 36, 29, fill=WHITE, stroke=GREY_LIGHT, sw=1.5, filter=f"url(#{fid})")


def _tab_icon(name, glyph_name):
    # Bottom tabs of the home, scaled 0.4 (60 units) above their grey labels.
    @picture(f"Imagenes/{name}.png", 150, 150)
    def draw(svg):
        svg.circle(75, 75, 72, fill=TEAL_PALE)
        svg.glyph(glyph_name, 75, 75, 84, TEAL, sw=1.9)
    return draw


_tab_icon("btn_turnos", "briefcase")
_tab_icon("btn_horarios", "calendar-time")
_tab_icon("icono_lupa", "search")


@picture("Imagenes/icono_agregar_foto.png", 300, 300)
def icono_agregar_foto(svg):
    # The home's photo placeholder, 4 f square; the cached photo, when there
    # is one, covers 0.95 of it.
    avatar_disc(svg, 150, 150, 146, bg=GREY_SOFT, fg=GREY)
    svg.circle(150, 150, 146, fill="none", stroke=WHITE, sw=6)
    svg.circle(238, 238, 40, fill=TEAL, stroke=WHITE, sw=6)
    svg.glyph("plus", 238, 238, 46, WHITE, sw=3)


@picture("Imagenes/btn_subirfoto.png", 260, 260)
def btn_subirfoto(svg):
    # The touch area over the home's photo (scaled 0.95, nearly transparent).
    svg.circle(130, 130, 124, fill=TEAL_PALE, stroke=TEAL, sw=6)
    svg.glyph("camera-plus", 130, 130, 120, TEAL, sw=1.6)


@picture("Imagenes/btn_subirfoto_miperfil.png", 260, 260)
def btn_subirfoto_miperfil(svg):
    # Circular photo frame: at scale 0.016 f its hole (236 px) matches the
    # business photo circle drawn at 0.0327 f (116 x 0.0327 f across).
    avatar_disc(svg, 130, 130, 118, bg=GREY_SOFT, fg=GREY)
    svg.circle(130, 130, 122, fill="none", stroke=WHITE, sw=8)
    svg.circle(130, 130, 126, fill="none", stroke=TEAL, sw=6)


@picture("Imagenes/FondoFoto.png", 306, 360)
def fondo_foto_frame(svg):
    # Photo frame button: 0.85 size wide by size high; the grey disc (radius
    # 1.305 f), the add mark and the photo (118 px radius here) sit on its centre.
    card(svg, 6, 6, 294, 348, 34, border=GREY_SOFT)
    svg.circle(153, 180, 126, fill="none", stroke=TEAL, sw=6)
    svg.circle(153, 180, 136, fill="none", stroke=TEAL_LIGHT, sw=4)


@picture("Imagenes/album_vacio.png", 360, 300)
def album_vacio(svg):
    # Empty album, 1.2 x as wide as high.
    svg.rect(84, 50, 200, 156, 20, fill=TEAL_LIGHT, transform="rotate(-8 184 128)")
    svg.rect(80, 70, 200, 156, 20, fill=WHITE, stroke=GREY_LINE, sw=4, transform="rotate(6 180 148)")
    svg.glyph("photo", 180, 148, 100, GREY, sw=1.6)
    svg.circle(276, 234, 32, fill=TEAL, stroke=WHITE, sw=5)
    svg.glyph("plus", 276, 234, 36, WHITE, sw=3)


@picture("Imagenes/icono_carga.png", 320, 320)
def icono_carga(svg):
    # Loading spinner, drawn at 0.25 (80 units) and turned by a timer.
    svg.circle(160, 160, 130, fill="none", stroke=WHITE, sw=34, opacity=0.35)
    svg.path("M160 30 A130 130 0 1 1 30 160", stroke=TEAL, sw=34)
    svg.path("M30 160 A130 130 0 0 1 68 68", stroke=AMBER, sw=34)


@picture("Imagenes/imagen_reloj.png", 360, 360)
def imagen_reloj(svg):
    # Emergency clock at scale 0.8 (288 units), the duration written over its
    # middle in white at size 70.
    for x in (88, 272):
        svg.circle(x, 62, 34, fill=AMBER, stroke=AMBER_DARK, sw=4)
    svg.rect(166, 18, 28, 34, 8, fill=TEAL_DARK)
    svg.circle(180, 192, 156, fill=TEAL_DARK)
    svg.circle(180, 192, 144, fill=TEAL)
    for i in range(12):
        a = math.radians(i * 30)
        r1, r2 = (122, 134) if i % 3 else (114, 134)
        svg.line(180 + r1 * math.sin(a), 192 - r1 * math.cos(a), 180 + r2 * math.sin(a), 192 - r2 * math.cos(a),
                 stroke=WHITE, sw=8 if i % 3 == 0 else 5, opacity=0.7)


@picture("Imagenes/IconoFecha.png", 30, 40)
def icono_fecha(svg):
    # Coach-mark pointer (scale 1.5) above each marked control.
    svg.path("M15 3 V33 M4 23 L15 35 L26 23", stroke=WHITE, sw=4.5)


@picture("Imagenes/circuloPositivo.png", 200, 200)
def circulo_positivo(svg):
    # Ring around the home's photo, scaled by (frame width + 7) / 200.
    svg.circle(100, 100, 95, fill="none", stroke=AMBER, sw=8)
    svg.circle(100, 100, 86, fill="none", stroke=WHITE, sw=2, opacity=0.7)


@picture("Imagenes/BotonEmergencia.png", 100, 56)
def boton_emergencia(svg):
    # The emergency switch lit up for the tour, over the home's own (70 x 36).
    svg.rect(2, 2, 96, 52, 26, fill=WHITE, opacity=0.25)
    svg.rect(12, 10, 76, 36, 18, fill=TEAL, stroke=WHITE, sw=3)
    svg.circle(70, 28, 14, fill=WHITE)
    svg.glyph("bolt", 31, 28, 18, WHITE, sw=2.4)


def _tour_icon(name, glyph_name, size=50):
    # Tab and bell marks of the tour (scale 1.2, like the home's 60-unit tabs).
    @picture(f"Imagenes/{name}.png", size, size)
    def draw(svg):
        svg.circle(size / 2, size / 2, size / 2 - 1, fill=WHITE)
        svg.glyph(glyph_name, size / 2, size / 2, size * 0.6, TEAL, sw=2.2)
    return draw


_tour_icon("iconoLupa", "search")
_tour_icon("iconoHorarios", "calendar-time")
_tour_icon("iconoTurnos", "briefcase")
_tour_icon("iconoNotificacion", "bell", size=40)


# ---------------------------------------------------------------------------
# Avatars, logos and the product's word
# ---------------------------------------------------------------------------

AVATARS = {
    # Business kinds of a shift row without a stored photo: 3.4 x 3.1 f.
    "Restaurante": ("tools-kitchen-2", TEAL),
    "Bar": ("glass-cocktail", ORANGE),
    "Cafe": ("coffee", AMBER_DARK),
    "Hotel": ("bed", TEAL_DARK),
}


def _avatar(kind, glyph_name, color):
    @picture(f"Imagenes/avatar_{kind}.png", 290, 264)
    def draw(svg):
        svg.circle(145, 132, 124, fill=color, opacity=0.16)
        svg.circle(145, 132, 106, fill=color)
        svg.glyph(glyph_name, 145, 132, 122, WHITE, sw=1.7)
    return draw


for _kind, (_glyph, _color) in AVATARS.items():
    _avatar(_kind, _glyph, _color)


@picture("Imagenes/logo.png", 352, 320)
def logo(svg):
    # The mark alone, white for the teal splash and welcome: 1.1 x its height
    # wide (3 f high on the sign-in screens, its own size x 0.7 on the splash).
    brand_mark(svg, 176, 172, 124, ring=WHITE, hands=AMBER)


@picture("Imagenes/logoobrix2.png", 400, 150)
def logoobrix2(svg):
    # The word, white: 5 f wide on the welcome and sign-in screens, and scaled
    # 0.3 (120 x 45) on the home's title bar.
    word_logo(svg, 400, 150, 118, WHITE, ring=WHITE, hands=AMBER)


@picture("Imagenes/logo_obrix2.png", 300, 110)
def logo_obrix2(svg):
    # The word in colour for the white side-menu panel (scaled 0.75).
    word_logo(svg, 300, 110, 88, GREY_DARK, ring=TEAL, hands=AMBER)


@picture("Imagenes/mensaje_bienvenida.png", 560, 200)
def mensaje_bienvenida(svg):
    # Welcome words of the older welcome, white on its teal background.
    svg.text(280, 84, "¡Bienvenido a Obrix!", 48, 700, WHITE)
    svg.text(280, 136, "Encuentra turnos de trabajo", 30, 300, WHITE)
    svg.text(280, 174, "cerca de ti", 30, 300, WHITE)


def _dots(index):
    # Progress of the older three-page sign-up.
    @picture(f"Imagenes/puntos_registro{index}.png", 180, 30)
    def draw(svg):
        svg.line(40, 15, 140, 15, stroke=GREY_SOFT, sw=4)
        for i, x in enumerate((40, 90, 140), start=1):
            if i == index:
                svg.circle(x, 15, 12, fill=AMBER)
            else:
                svg.circle(x, 15, 9, fill=TEAL_LIGHT if i < index else GREY_SOFT)
    return draw


for _i in (1, 2, 3):
    _dots(_i)


MENU_ENTRIES = {
    # Side-menu labels: left edge at x 40, scaled 0.9, in entries 444 x 84.
    "btn_perfil": ("user-circle", "Mi perfil", GREY_DARK),
    "btn_notificaciones": ("briefcase", "Mis turnos", GREY_DARK),
    "btn_billetera": ("wallet", "Billetera", GREY_DARK),
    "btn_ofertas": ("search", "Ofertas", GREY_DARK),
    "btn_hablar": ("messages", "Habla con nosotros", GREY_DARK),
    "btn_cerrarsesion": ("logout", "Cerrar sesión", ORANGE),
}


def _menu_label(entry, glyph_name, text, color):
    @picture(f"Imagenes/{entry}_txt.png", 400, 60)
    def draw(svg):
        svg.glyph(glyph_name, 24, 30, 42, ORANGE if color == ORANGE else TEAL, sw=2)
        svg.text(66, 41, text, 31, 400, color, anchor="start")
    return draw


for _entry, (_glyph, _text, _color) in MENU_ENTRIES.items():
    _menu_label(_entry, _glyph, _text, _color)


TRANSPORT = {1: "bus", 2: "bike", 3: "motorbike", 4: "car"}


def _transport(code, glyph_name, on):
    # Transport tiles, drawn at the width the tile gives: white on the
    # selected orange tile, orange on the plain white one.
    suffix = "on" if on else "off"

    @picture(f"Imagenes/transporte/{code}_{suffix}.png", 120, 120)
    def draw(svg):
        svg.glyph(glyph_name, 60, 60, 104, WHITE if on else ORANGE, sw=1.7)
    return draw


for _code, _glyph in TRANSPORT.items():
    _transport(_code, _glyph, True)
    _transport(_code, _glyph, False)


# ---------------------------------------------------------------------------
# Calendar pieces
# ---------------------------------------------------------------------------

@picture("Calendario/Imagenes/icono_siguiente.png", 24, 48)
def cal_siguiente(svg):
    # Month arrows, 0.3 x 0.6 f.
    svg.path("M6 8 L18 24 L6 40", stroke=TEAL, sw=5)


@picture("Calendario/Imagenes/icono_anterior.png", 24, 48)
def cal_anterior(svg):
    svg.path("M18 8 L6 24 L18 40", stroke=TEAL, sw=5)


@picture("Calendario/Imagenes/icono_dia_deseleccionado.png", 32, 32)
def cal_dia_no(svg):
    # Week strip day, 0.4 f square.
    svg.circle(16, 16, 13.5, fill=WHITE, stroke=GREY_LINE, sw=3)


@picture("Calendario/Imagenes/icono_dia_seleccionado.png", 30, 30)
def cal_dia_si(svg):
    # Picked week day, 30 x 30 over the circle.
    svg.circle(15, 15, 14, fill=TEAL)
    svg.path("M8.5 15.5 L13 20 L21.5 10.5", stroke=WHITE, sw=3)


# ---------------------------------------------------------------------------
# Illustrations: explainer slides, tour details, interview
# ---------------------------------------------------------------------------

def floor_shadow(svg, cx, cy, rx, ry=None):
    svg.ellipse(cx, cy, rx, ry or rx * 0.12, fill=BLACK, opacity=0.08)


def badge(svg, cx, cy, r, glyph_name, fill, fg=WHITE, sw=2.0):
    svg.circle(cx, cy, r, fill=fill, stroke=WHITE, sw=max(3, r * 0.12))
    svg.glyph(glyph_name, cx, cy, r * 1.1, fg, sw=sw)


def text_lines(svg, x, y, widths, h=14, gap=12, color=GREY_SOFT):
    for i, w in enumerate(widths):
        svg.rect(x, y + i * (h + gap), w, h, h / 2, fill=color)


def mini_stars(svg, x, y, size, filled, total=5):
    for i in range(total):
        star(svg, x + i * size * 1.15 + size / 2, y, size * 0.5, AMBER if i < filled else GREY_SOFT)


def phone(svg, x, y, w, h):
    fid = svg.shadow_filter(blur=8, dy=6, opacity=0.18)
    svg.rect(x, y, w, h, w * 0.12, fill=GREY_DARK, filter=f"url(#{fid})")
    svg.rect(x + 10, y + 14, w - 20, h - 28, w * 0.08, fill=WHITE)
    return (x + 10, y + 14, w - 20, h - 28)


@picture("Imagenes/icono_onboarding.png", 332, 460)
def onboarding1(svg):
    # Explainer slides: 0.7 of the screen width by 0.45 of its height
    # (332 x 460 on the reference phone).
    svg.circle(166, 222, 150, fill=TEAL_PALE)
    floor_shadow(svg, 166, 432, 96)
    sx, sy, sw_, sh = phone(svg, 100, 60, 132, 360)
    svg.rect(sx, sy, sw_, sh, 10, fill=TEAL)
    brand_mark(svg, 166, 200, 38, ring=WHITE, hands=AMBER)
    svg.text(166, 280, "Obrix", 26, 700, WHITE)
    text_lines(svg, sx + 18, 310, [76, 56], h=9, gap=9, color=TEAL_LIGHT)
    badge(svg, 52, 130, 34, "chef-hat", AMBER)
    badge(svg, 284, 112, 30, "coffee", ORANGE)
    badge(svg, 288, 300, 34, "glass-cocktail", TEAL_DARK)
    badge(svg, 48, 316, 30, "tools-kitchen-2", TEAL)


@picture("Imagenes/icono_onboarding2.png", 332, 460)
def onboarding2(svg):
    svg.circle(166, 222, 150, fill=AMBER_PALE)
    floor_shadow(svg, 166, 432, 110)
    card(svg, 56, 96, 190, 250, 24)
    avatar_disc(svg, 151, 166, 44, bg=TEAL_PALE, fg=TEAL)
    text_lines(svg, 90, 232, [120, 90], h=12, gap=12)
    mini_stars(svg, 100, 290, 17, 4)
    svg.circle(232, 250, 62, fill=WHITE, opacity=0.55, stroke=TEAL, sw=14)
    svg.path("M277 296 L310 330", stroke=TEAL_DARK, sw=22)
    badge(svg, 56, 96, 28, "briefcase", ORANGE)
    badge(svg, 276, 110, 26, "chef-hat", TEAL)


@picture("Imagenes/icono_onboarding3.png", 332, 460)
def onboarding3(svg):
    svg.circle(166, 222, 150, fill=TEAL_PALE)
    floor_shadow(svg, 166, 432, 116)
    svg.rect(80, 110, 170, 96, 14, fill=TEAL_LIGHT, stroke=TEAL, sw=4, transform="rotate(-10 165 158)")
    svg.label(165, 156, "$", 50, 700, TEAL_DARK)
    svg.rect(52, 170, 228, 190, 28, fill=TEAL)
    svg.rect(52, 170, 228, 52, 26, fill=TEAL_DARK)
    svg.rect(206, 238, 86, 66, 20, fill=TEAL_DARK)
    svg.circle(232, 271, 11, fill=AMBER)
    for i, x in enumerate((226, 256, 286)):
        for j in range(3 - i):
            y = 410 - j * 15
            svg.ellipse(x, y, 24, 9, fill=AMBER_DARK)
            svg.ellipse(x, y - 4, 24, 9, fill=AMBER)
    badge(svg, 58, 128, 30, "check", ORANGE, sw=3)


@picture("Imagenes/icono_onboarding4.png", 332, 460)
def onboarding4(svg):
    svg.circle(166, 222, 150, fill=AMBER_PALE)
    floor_shadow(svg, 150, 432, 100)
    card(svg, 58, 76, 180, 300, 22)
    svg.rect(108, 58, 80, 36, 12, fill=TEAL)
    for i in range(4):
        y = 140 + i * 56
        tick_box(svg, 80, y - 14, 28, i < 3)
        svg.rect(120, y - 5, 90 - (i % 2) * 26, 10, 5, fill=GREY_SOFT)
    svg.circle(252, 318, 58, fill=WHITE, stroke=AMBER, sw=10)
    svg.rect(242, 250, 20, 16, 5, fill=AMBER_DARK)
    svg.text(252, 318, "3", 46, 700, TEAL_DARK)
    svg.text(252, 346, "min", 20, 500, TEAL_DARK)
    badge(svg, 60, 84, 26, "lock", TEAL)


def app_screen(svg, x, y, w, h, title):
    """A small drawn screen: frame, teal bar with a title."""
    sx, sy, sw_, sh = phone(svg, x, y, w, h)
    clip = svg.clip_rect(sx, sy, sw_, sh, w * 0.08)
    svg.rect(sx, sy, sw_, 54, fill=TEAL, clip_path=clip)
    svg.text(sx + sw_ / 2, sy + 36, title, 22, 500, WHITE)
    return sx, sy + 54, sw_, sh - 54


@picture("Imagenes/FondoTurnos.png", 420, 520)
def fondo_turnos(svg):
    # Tour detail "Turnos" at scale 1, 20 units below the screen's centre.
    sx, sy, sw_, sh = app_screen(svg, 40, 10, 340, 500, "Turnos")
    seg_w = (sw_ - 40) / 3
    for i in range(3):
        svg.rect(sx + 20 + i * seg_w, sy + 18, seg_w, 26, 6 if i in (0, 2) else 0,
                 fill=BLUE if i == 2 else WHITE, stroke=BLUE, sw=2)
    for i in range(3):
        top = sy + 64 + i * 118
        svg.rect(sx + 14, top, sw_ - 28, 104, 14, fill=WHITE, stroke=GREY_SOFT, sw=2)
        svg.rect(sx + 14, top, 8, 104, 0, fill=TEAL, clip_path=svg.clip_rect(sx + 14, top, sw_ - 28, 104, 14))
        kinds = [("tools-kitchen-2", TEAL), ("glass-cocktail", ORANGE), ("coffee", AMBER_DARK)]
        g, c = kinds[i]
        svg.circle(sx + 64, top + 44, 28, fill=c)
        svg.glyph(g, sx + 64, top + 44, 32, WHITE, sw=2)
        mini_stars(svg, sx + 36, top + 88, 10, 4 - i)
        text_lines(svg, sx + 112, top + 22, [150, 110, 130], h=10, gap=12)


@picture("Imagenes/FondoNotificaciones.png", 420, 480)
def fondo_notificaciones(svg):
    # Tour detail "Notificaciones" at scale 1, 90 units below the centre.
    for i in range(3):
        top = 120 + i * 112
        card(svg, 30, top, 360, 96, 18)
        svg.rect(30, top, 10, 96, fill=TEAL, clip_path=svg.clip_rect(30, top, 360, 96, 18))
        text_lines(svg, 62, top + 26, [120, 250, 190], h=10, gap=10)
        svg.circle(356, top + 48, 16, fill=TEAL)
        svg.glyph("chevron-right", 356, top + 48, 20, WHITE, sw=3)
    svg.circle(210, 62, 52, fill=TEAL)
    svg.glyph("bell-ringing", 210, 62, 60, WHITE, sw=2)
    svg.circle(246, 28, 18, fill=AMBER, stroke=WHITE, sw=4)
    svg.label(246, 28, "3", 20, 700, BLACK)


@picture("Imagenes/FondoEmergencia.png", 360, 420)
def fondo_emergencia(svg):
    # Tour detail "Emergencia" at scale 1.2, on the screen's centre.
    svg.circle(180, 170, 140, fill=AMBER_PALE)
    svg.glyph("alarm", 180, 160, 150, AMBER_DARK, sw=1.6)
    svg.rect(90, 330, 180, 76, 38, fill=TEAL, stroke=TEAL_DARK, sw=4)
    fid = svg.shadow_filter(blur=3, dy=2, opacity=0.3)
    svg.circle(232, 368, 30, fill=WHITE, filter=f"url(#{fid})")
    svg.glyph("bolt", 136, 368, 38, WHITE, sw=2.4)


@picture("Imagenes/FondoOfertas.png", 360, 400)
def fondo_ofertas(svg):
    # Tour detail "Ofertas" at scale 1.2, 20 right of and 30 below the centre.
    card(svg, 40, 60, 250, 290, 26)
    svg.circle(165, 140, 48, fill=TEAL)
    svg.glyph("briefcase", 165, 140, 54, WHITE, sw=2)
    text_lines(svg, 80, 210, [170, 130], h=14, gap=14)
    svg.rect(80, 276, 170, 44, 22, fill=AMBER)
    svg.label(165, 298, "$ 12,000", 22, 500, WHITE)
    svg.circle(270, 250, 62, fill=WHITE, opacity=0.5, stroke=TEAL_DARK, sw=14)
    svg.path("M314 296 L346 330", stroke=TEAL_DARK, sw=20)


@picture("Imagenes/IconoPerfil.png", 600, 600)
def icono_perfil(svg):
    # Tour detail "Perfil" at scale 0.6 (360 units), 100 above the centre.
    svg.circle(300, 300, 270, fill=TEAL_PALE)
    card(svg, 130, 110, 340, 400, 36)
    avatar_disc(svg, 300, 210, 74, bg=GREY_SOFT, fg=GREY)
    svg.circle(300, 210, 74, fill="none", stroke=TEAL, sw=6)
    mini_stars(svg, 224, 318, 26, 4)
    text_lines(svg, 190, 356, [220, 170], h=16, gap=16)
    for i, (g, c) in enumerate([("briefcase", ORANGE), ("school", TEAL), ("trophy", AMBER_DARK)]):
        x = 220 + i * 80
        svg.circle(x, 454, 28, fill=c)
        svg.glyph(g, x, 454, 32, WHITE, sw=2)
    badge(svg, 440, 130, 40, "check", TEAL, sw=3)


@picture("Imagenes/IconoHorariosOn.png", 380, 380)
def icono_horarios_on(svg):
    # Tour detail "Horarios" at scale 1.1, 200 units below the centre.
    card(svg, 40, 40, 300, 290, 28)
    svg.rect(40, 40, 300, 70, fill=TEAL, clip_path=svg.clip_rect(40, 40, 300, 290, 28))
    for x in (110, 270):
        svg.rect(x - 7, 26, 14, 40, 7, fill=TEAL_DARK)
    picked = {(1, 2), (2, 4), (3, 1), (1, 5)}
    for row in range(4):
        for col in range(6):
            cx, cy = 80 + col * 44, 142 + row * 44
            if (row, col) in picked:
                svg.rect(cx - 16, cy - 16, 32, 32, 8, fill=TEAL)
            else:
                svg.circle(cx, cy, 6, fill=GREY_LINE)
    badge(svg, 312, 306, 52, "clock", AMBER, sw=2)


@picture("Imagenes/fondo_entrevista.png", 480, 400)
def fondo_entrevista(svg):
    # Interview screen picture, scaled 0.8, 300 units under its text.
    svg.circle(240, 200, 180, fill=TEAL_PALE)
    floor_shadow(svg, 240, 372, 170)
    svg.rect(110, 80, 260, 180, 18, fill=GREY_DARK)
    svg.rect(124, 94, 232, 152, 10, fill=WHITE)
    avatar_disc(svg, 240, 172, 54, bg=TEAL_PALE, fg=TEAL)
    svg.path("M80 268 H400 L380 300 H100 Z", fill=GREY)
    badge(svg, 372, 96, 44, "calendar-event", AMBER)
    badge(svg, 104, 110, 32, "check", TEAL, sw=3)


# ---------------------------------------------------------------------------

def source_path(resource):
    """assets/images-src/<resource with .png dropped>.svg; JPEGs keep ".jpg"."""
    stem = resource[:-4] if resource.endswith(".png") else resource
    return os.path.join(SRC_ROOT, stem + ".svg")


def main(argv):
    import svgkit
    if len(argv) > 2 and argv[1] == "--tabler-from":
        # Maintenance: copy the glyphs the drawings use from an unpacked
        # @tabler/icons package (its icons/ folder) into tools/tabler/.
        import shutil
        svgkit.TABLER_DIR = argv[2]
    written = 0
    for resource, (width, height, draw) in sorted(PICTURES.items()):
        svg = Svg(width, height)
        draw(svg)
        target = source_path(resource)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        text = svg.render()
        old = open(target, encoding="utf-8").read() if os.path.exists(target) else None
        if old != text:
            with open(target, "w", encoding="utf-8") as fh:
                fh.write(text)
            written += 1
    if len(argv) > 2 and argv[1] == "--tabler-from":
        local = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tabler")
        for name, filled in sorted(svgkit._GLYPH_CACHE):
            style = "filled" if filled else "outline"
            os.makedirs(os.path.join(local, style), exist_ok=True)
            shutil.copyfile(os.path.join(argv[2], style, name + ".svg"), os.path.join(local, style, name + ".svg"))
    print(f"{len(PICTURES)} pictures, {written} sources rewritten")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
