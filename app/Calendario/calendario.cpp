// The calendar's drawing: the month grid with its special dates, and the week strip.
#include "Calendario/calendario.h"

#include <array>

#include "Calendario/Controlador/controlBotonesCalendario.h"
#include "Calendario/Persistencia/calendario_bd.h"
#include "Calendario/Vista/vistaCalendario.h"
#include "Calendario/estado.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/codec/numbers.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace calendario {
namespace {

using detalle::Celda;
using detalle::Mensual;
using detalle::Semanal;
using motor::Object;

// Indexed by month - 1.
const std::array<const char*, 12> kMeses{"Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                                         "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
// The month grid begins its weeks on Sunday and the strip below on Monday, so a column number
// means a different day in each; the two lists are not interchangeable.
const std::array<const char*, 7> kDiasMes{"Dom", "Lun", "Mar", "Mié", "Jue", "Vie", "Sáb"};
const std::array<const char*, 7> kDiasSemana{"Lun", "Mar", "Mié", "Jue", "Vie", "Sáb", "Dom"};

const motor::Color kNegro{0, 0, 0, 1};
const motor::Color kBlanco{1, 1, 1, 1};
const motor::Color kGris{0.6, 0.6, 0.6, 1};

// Distance between grid rows, in font sizes.
constexpr double kPasoFila = 0.82;

// The calendars whose groups may still be on screen: they live here and their listeners hold
// them weakly; those whose groups are gone are dropped at the next opening.
std::vector<std::shared_ptr<Mensual>> meses;
std::vector<std::shared_ptr<Semanal>> semanas;
// The grid and the strip drawn last, for what tests and automation read.
std::weak_ptr<Mensual> ultimoMes;
std::weak_ptr<Semanal> ultimaSemana;

template <class T>
void podar(std::vector<std::shared_ptr<T>>& vivos) {
    // Dropping the shared pointer here is what makes the listeners' weak pointers stop locking.
    std::erase_if(vivos, [](const std::shared_ptr<T>& c) { return !c->grupoVivo(); });
}

double W() { return motor::screen::safeWidth(); }
double L() { return limites::left(); }
// Centre of grid column c, from 0. With a width of 840 starting at 0, column 0 is at 70, the next
// at 190 and column 6 at 790.
double xColumna(int c) { return L() + W() / 12 + c * W() / 7; }
double yNombres(const Mensual& m) { return m.posY + 0.15 * m.alto; }
// Centre of grid row fila, from 0. At font size 50 the first row is 55 below the top of the day
// names and the rows are 41 apart.
double yFila(const Mensual& m, int fila) { return yNombres(m) + 1.1 * fontsize + fila * kPasoFila * fontsize; }

// Puts a star on the days the server names. It depends on dibujo, the number of the drawing that
// sent the request, to tell a late reply from a current one.
void estrellas(const std::weak_ptr<Mensual>& debil, unsigned dibujo, const PeticionServidor::Respuesta& r) {
    auto m = debil.lock();
    // A reply for a calendar that is gone, or for a month it no longer shows, names nothing here.
    if (!m || !m->vivo() || m->dibujo != dibujo) return;
    if (r.resultado == PeticionServidor::Resultado::NoJson) {
        motor::native::showAlert("", "No se ha cargado el calendario correctamente", {"OK"});
        return;
    }
    if (!r.exito()) return;
    const auto tam = PeticionServidor::leerNumero(r.datos, "tam");
    const motor::Json* fechas = PeticionServidor::valor(r.datos, "fecha");
    if (!tam || !fechas || !fechas->is_array()) return;
    // Stops at the shorter of the list and tam: five dates with a tam of 2 give two stars.
    for (size_t i = 0; i < fechas->size() && static_cast<double>(i) < *tam; ++i) {
        const auto dia = motor::codec::numberFrom((*fechas)[i]);
        // An entry that is not a number or lies outside the month is passed over, and the rest are
        // still read.
        if (!dia || *dia < 1 || *dia > static_cast<double>(m->celdas.size())) continue;
        Celda& c = m->celdas[static_cast<size_t>(*dia) - 1];
        // Days without a touch area, such as past days that cannot be picked, get no star. A date
        // listed twice is already Especial the second time and is not drawn again.
        if (!c.area.alive() || c.tipo == Tipo::Especial) continue;
        vista::imagen(m->dias, "icono_estrella.png", c.x - 0.02 * fontsize, c.y - 0.08 * fontsize, fontsize, fontsize)
            .setId("estrella_" + std::to_string(c.dia));
        c.tipo = Tipo::Especial;
        // The star was added last and would cover the rest, so these are raised one after another,
        // ending with the number on top.
        c.area.toFront();
        c.marca.toFront();
        c.numero.toFront();
        detalle::colorear(c);
    }
}

// The field "day" carries the number of days in the month, not a chosen day. The callback holds
// the calendar weakly, so a pending request does not keep it alive, and copies dibujo as it stands
// when sending.
void pedirFechasEspeciales(const std::shared_ptr<Mensual>& m) {
    PeticionServidor::enviar({.ruta = "ParametrosGenerales/ConsultarFechasEspecialesCalendario",
                              .campos = {{"day", std::to_string(cantidadDiasMes(m->month, m->year))},
                                         {"month", std::to_string(m->month)},
                                         {"year", std::to_string(m->year)}},
                              .estilo = PeticionServidor::Estilo::CualquierJson,
                              .espera = false},
                             [debil = std::weak_ptr<Mensual>(m), dibujo = m->dibujo](const PeticionServidor::Respuesta& r) {
                                 estrellas(debil, dibujo, r);
                             });
}

}  // namespace

namespace detalle {

// Decides the number's colour from the mark and the kind, so it has to run after either changes. A
// mark or a star wins over the grey of a past day.
void colorear(const Celda& c) {
    Object numero = c.numero;
    if (c.marca.alive() || c.tipo == Tipo::Especial)
        numero.setFill(kBlanco);
    else
        numero.setFill(c.tipo == Tipo::Pasado ? kGris : kNegro);
}

// Replaces an existing mark rather than stacking a second one. It changes just the drawing: the
// selected flag and the stored row are the caller's task.
void marcar(Mensual& m, Celda& c) {
    c.marca.remove();
    c.marca = vista::marcaDia(m.dias, c.x, c.y);
    c.marca.setId("marca_" + std::to_string(c.dia));
    // The mark is newer than the number and would hide it.
    c.numero.toFront();
    colorear(c);
}

void marcarColumna(Semanal& s, Columna& c) {
    c.marca.remove();
    // The offset is about 0.41 font sizes, which undoes the 0.4 by which c.y lies above the
    // circle, so the mark covers the empty circle.
    c.marca = vista::imagen(s.dias, "icono_dia_seleccionado.png", c.x, c.y + 0.215 * 1.9 * fontsize, 30, 30);
}

// Draws a month from scratch into a new dias group, for the first opening and for each arrow tap.
// The old cells are destroyed, so a Celda reference must not be kept across this call. month may
// be one step outside 1 to 12 on entry, because it is normalised before use as an index.
void dibujarMes(const std::shared_ptr<Mensual>& m, int month, int year, int pastDays) {
    normalizarMes(month, year);
    m->dias.remove();
    m->celdas.clear();
    m->month = month;
    m->year = year;
    m->pastDays = pastDays;
    // Raised before the request goes out. If drawing 1 is followed by drawing 2, the late reply to
    // the first still carries 1 and estrellas drops it.
    ++m->dibujo;
    m->dias = motor::display::newGroup(m->grupo);
    m->dias.setId("dias_calendario");
    pedirFechasEspeciales(m);

    const Fecha actual = hoy();
    const double f = fontsize;
    const double cx = propiedades::centerX;
    const motor::Color grisMes{81 / 255.0, 81 / 255.0, 81 / 255.0, 1};
    Object nombre = vista::texto(m->dias, kMeses[static_cast<size_t>(month - 1)], propiedades::fuente_r, 0.8 * f, cx / 1.15,
                                 m->posY + 0.8 * f, grisMes);
    nombre.setId("mes_calendario");
    // The name is centred on its x, so half its width would be its right edge; dividing by 1.85
    // leaves a small gap. A name 185 wide puts the year 100 from its centre, 7.5 past the edge.
    vista::texto(m->dias, std::to_string(year), propiedades::fuente_r, 0.7 * f, nombre.x() + nombre.width() / 1.85,
                 m->posY + 0.83 * f, motor::Color{0.4, 0.4, 0.4, 1}, motor::Align::Left)
        .setId("anio_calendario");

    const double flechaY = m->posY + 0.8 * f;
    const std::weak_ptr<Mensual> debil = m;
    vista::imagen(m->dias, "icono_siguiente.png", 0.9 * (L() + W()), flechaY, 0.3 * f, 0.6 * f);
    vista::area(m->dias, 0.9 * (L() + W()), flechaY, 3 * f, 1.5 * f, "mes_siguiente",
                controlBotonesCalendario::imprimirmes(debil, +1));
    // The back arrow is there for later months of this year, for months of another year, or when
    // past days may be picked. With today in May, June has it, and May has it just when pastDays
    // is 1.
    const bool anterior = (month > actual.month && year == actual.year) || year != actual.year || pastDays == 1;
    m->flechaAnterior = anterior;
    if (anterior) {
        vista::imagen(m->dias, "icono_anterior.png", L() + 0.12 * W(), flechaY, 0.3 * f, 0.6 * f);
        vista::area(m->dias, L() + 0.12 * W(), flechaY, 3 * f, 1.5 * f, "mes_anterior",
                    controlBotonesCalendario::imprimirmes(debil, -1));
    }

    for (int c = 0; c < 7; ++c) {
        Object n = vista::texto(m->dias, kDiasMes[static_cast<size_t>(c)], propiedades::fuente_r, 0.5 * f, xColumna(c),
                                yNombres(*m), kNegro);
        // texto centres vertically; the anchor moves to the top edge, and y is then set again to
        // line the names up from above.
        n.setAnchor(0.5, 0);
        n.setY(yNombres(*m));
    }

    const int dias = cantidadDiasMes(month, year);
    // Column of the first day, where 0 is Sunday, as in kDiasMes.
    const int primera = columnaDelPrimero(month, year);
    const bool mesActual = month == actual.month && year == actual.year;
    m->celdas.resize(static_cast<size_t>(dias));
    for (int d = 1; d <= dias; ++d) {
        Celda& c = m->celdas[static_cast<size_t>(d) - 1];
        // Position counted from the top left of the grid. If the month begins in column 3, day 5
        // has position 7, which is column 0 of row 1.
        const int pos = primera + d - 1;
        c.dia = d;
        c.x = xColumna(pos % 7);
        c.y = yFila(*m, pos / 7);
        // Days count as past just within the current month; in other months they are ordinary.
        // Today itself is not past.
        c.tipo = mesActual && d < actual.day ? Tipo::Pasado : Tipo::Ordinario;
        // A past day normally gets no touch area and so cannot be tapped; pastDays 1 gives it one.
        // Whether the area exists also decides if estrellas may put a star there.
        if (c.tipo != Tipo::Pasado || pastDays == 1)
            c.area = vista::area(m->dias, c.x, c.y, 1.5 * f, 0.9 * f, "dia_" + std::to_string(d),
                                 controlBotonesCalendario::selecDay(debil, d));
        c.numero = vista::texto(m->dias, std::to_string(d), propiedades::fuente_l, 0.5 * f, c.x, c.y, kNegro);
        c.numero.setId("numero_" + std::to_string(d));
        // Preselects dateActual on screen without writing to the store or calling the callback.
        if (c.tipo != Tipo::Pasado && d == dateActual.day && month == dateActual.month && year == dateActual.year) {
            c.seleccionado = true;
            marcar(*m, c);
        }
        colorear(c);
    }

    if (!m->fondo.alive()) {
        // Fitted once, to six rows whatever the month needs.
        const double alto = yFila(*m, 5) + kPasoFila * f - m->posY;
        m->fondo = vista::imagen(m->grupo, "fondo_calendario.png", propiedades::centerX, m->posY + alto / 2.08, W(), alto);
        // Added after the dias group on the first drawing, so it would cover the days. It belongs
        // to grupo instead of dias and therefore survives a change of month.
        m->fondo.toBack();
    }
}

}  // namespace detalle

// Opens a month grid on the current month and returns its group. Mode "single" keeps one selected
// day and reports it to the callback; another mode toggles days and does not use the callback. The
// table is created first, so that it exists when a tap stores a day.
Object calendarioMensual(double posY, double height, Object parent, const std::string& mode, DiaCallback callback,
                         int pastDays) {
    calendario_bd::crear_tabla_seleccionado();
    auto m = std::make_shared<Mensual>();
    m->grupo = motor::display::newGroup(parent);
    m->grupo.setId("calendario_mensual");
    m->modo = mode;
    m->callback = std::move(callback);
    m->posY = posY;
    m->alto = height;
    const Fecha actual = hoy();
    podar(meses);
    // This list holds the lasting owning pointer. Without it the calendar would end with this
    // function, and taps would find their weak pointers empty.
    meses.push_back(m);
    ultimoMes = m;
    detalle::dibujarMes(m, actual.month, actual.year, pastDays);
    return m->grupo;
}

// Draws the current week as seven toggling columns. The background goes straight into the parent,
// and the rest into dias, the group whose life tells whether the strip still exists.
void calendarioSemanal(double posY, double height, Object parent, const std::string& /*mode*/) {
    calendario_bd::crear_tabla_seleccionado();
    auto s = std::make_shared<Semanal>();
    Object fondo = vista::imagen(parent, "fondo_calendario_semana.png", propiedades::centerX, posY + height / 2, W(), height);
    fondo.setId("fondo_semana");
    s->dias = motor::display::newGroup(parent);
    s->dias.setId("calendario_semanal");
    podar(semanas);
    semanas.push_back(s);
    ultimaSemana = s;
    const double f = fontsize;
    const double nombresY = posY + 0.15 * height;
    const auto fechas = fechasSemana(motor::clock::now());
    for (int c = 0; c < 7; ++c) {
        // The columns are slightly closer than in the grid: with a width of 720 starting at 0 they
        // are 100 apart, from 60 to 660.
        const double x = L() + W() / 12 + c * W() / 7.2;
        Object n = vista::texto(s->dias, kDiasSemana[static_cast<size_t>(c)], propiedades::fuente_r, 0.5 * f, x, nombresY,
                                kNegro);
        n.setAnchor(0.5, 0);
        n.setY(nombresY);
            const double circuloY = nombresY + 1.25 * f;
        vista::imagen(s->dias, "icono_dia_deseleccionado.png", x, circuloY, 0.4 * f, 0.4 * f);
        detalle::Columna col;
        // Each column keeps its full date, because a week can run across two months or years; a
        // grid cell needs just the day.
        col.fecha = fechas[static_cast<size_t>(c)];
        col.x = x;
        col.y = circuloY - 0.4 * f;
        // One area takes in the name and the circle: it reaches from 1.35 font sizes above the
        // circle's centre, just over the top of the name, to 0.55 below it. The listener gets the
        // column's index, which stays valid while the vector grows.
        col.area = vista::area(s->dias, x, circuloY - 0.4 * f, 1.3 * f, 1.9 * f, "semana_" + std::to_string(c),
                               controlBotonesCalendario::selecDaySemana(s, c));
        s->columnas.push_back(col);
    }
}

// Returns a copy of what the last drawn grid shows, or a default record once that grid is gone.
// Selection and mark are reported separately, so a difference between the two can be seen.
MesVisible mesVisible() {
    MesVisible v;
    auto m = ultimoMes.lock();
    if (!m || !m->vivo()) return v;
    v.abierto = true;
    v.month = m->month;
    v.year = m->year;
    v.flechaAnterior = m->flechaAnterior;
    for (const Celda& c : m->celdas)
        v.dias.push_back({c.dia, c.tipo, c.area.alive(), c.seleccionado, c.marca.alive()});
    return v;
}

// The dates of the last drawn strip with their selected flags, in column order; empty when that
// strip is gone.
std::vector<std::pair<Fecha, bool>> semanaVisible() {
    std::vector<std::pair<Fecha, bool>> v;
    auto s = ultimaSemana.lock();
    if (!s || !s->dias.alive()) return v;
    for (const auto& c : s->columnas) v.emplace_back(c.fecha, c.seleccionado);
    return v;
}

}  // namespace calendario
