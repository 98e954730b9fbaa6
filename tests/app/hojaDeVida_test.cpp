// The checks of the studies and work-experience forms: each refusal in its order (the first that
// fails is the one the worker sees), the year rule, and the description's limit in bytes.
#include <gtest/gtest.h>

#include <functional>

#include "Pantallas/Persona/fichaEstudios.h"
#include "Pantallas/Persona/fichaExperiencia.h"

namespace {

// The year handed to the checks as the current one. Being fixed, it keeps the limits still
// whatever the date of the run: a start in 2026 passes and one in 2027 is refused.
constexpr int kAnio = 2026;

// A study that passes every check, from which each case breaks a copy. The values are positional:
// title, institution, city, start, end, level, description. Most are plain texts, so swapping two
// would still compile.
fichaEstudios::Estudio estudioValido() {
    return {"Técnico en cocina", "SENA", "Bogotá", {"5", "2", "2019"}, {"30", "11", "2021"}, "6", ""};
}

// The valid job, also positional. Its two empty texts are the e-mail of the boss and the
// description. The end year equals kAnio.
fichaExperiencia::Experiencia experienciaValida() {
    return {"Mesera", {"1", "3", "2020"}, {"5", "3", "2026"}, "La Candelaria", "Marta Ruiz", "", "3001112233",
            "Bogotá", ""};
}

// The message expected and the change that must cause it, applied to a fresh valid study.
struct CasoEstudio {
    const char* mensaje;
    std::function<void(fichaEstudios::Estudio&)> cambio;
};

TEST(ChecksEstudio, EachRefusalInItsOrder) {
    using E = fichaEstudios::Estudio;
    // Every case also breaks all that a later check looks at, so each message shows only if the
    // checks before it pass and it stops the later ones.
    const auto despues = [](int desde) {
        // `desde` is the 1-based number of the first check to break; level is check 16 and
        // description check 17. The case at index 14 is check 15 and passes 16, so both are
        // broken. The level's own case passes 17 and gets only the long description, and the last
        // case passes 18 and gets nothing more.
        return [desde](E& e) {
            if (desde <= 16) e.nivel.reset();
            if (desde <= 17) e.descripcion = std::string(101, 'x');
        };
    };
    // Most rows break their own field and also the one checked next, so the message proves which
    // comes first. Within a date the three empty checks come before the three range checks: an
    // empty year with day "32" reports the year. The whole start date is judged before the end
    // date.
    const std::vector<CasoEstudio> casos = {
        {"El campo de titulo se encuentra vacío.", [](E& e) { e.titulo = ""; e.institucion = ""; }},
        {"Debes elegir una Institución.", [](E& e) { e.institucion = ""; e.ciudad = ""; }},
        {"Debes digitar la ciudad de estudio.", [](E& e) { e.ciudad = ""; e.inicio.dia = ""; }},
        {"El campo de día de fecha de inicio se encuentra vacío.", [](E& e) { e.inicio.dia = ""; e.inicio.mes = ""; }},
        {"El campo de mes de fecha de inicio se encuentra vacío.", [](E& e) { e.inicio.mes = ""; e.inicio.anio = ""; }},
        {"El campo de año de fecha de inicio se encuentra vacío.", [](E& e) { e.inicio.anio = ""; e.inicio.dia = "32"; }},
        {"Debes indicar un día de fecha de inicio valido.", [](E& e) { e.inicio.dia = "32"; e.inicio.mes = "13"; }},
        {"Debes indicar un mes de fecha de inicio valido.", [](E& e) { e.inicio.mes = "13"; e.inicio.anio = "1949"; }},
        {"Debes indicar un año de fecha de inicio valido.", [](E& e) { e.inicio.anio = "1949"; e.fin.dia = ""; }},
        {"El campo de día de fecha final se encuentra vacío.", [](E& e) { e.fin.dia = ""; e.fin.mes = ""; }},
        {"El campo de mes de fecha final se encuentra vacío.", [](E& e) { e.fin.mes = ""; e.fin.anio = ""; }},
        {"El campo de año de fecha final se encuentra vacío.", [](E& e) { e.fin.anio = ""; e.fin.dia = "40"; }},
        {"Debes indicar un día de fecha final valido.", [](E& e) { e.fin.dia = "40"; e.fin.mes = "20"; }},
        {"Debes indicar un mes de fecha final valido.", [](E& e) { e.fin.mes = "20"; e.fin.anio = "99"; }},
        {"Debes indicar un año de fecha final valido.", [](E& e) { e.fin.anio = "99"; }},
        {"Debes elegir el nivel de escolaridad.", [](E& e) { e.nivel.reset(); }},
        {"La descripción debe ser máximo de 100 carácteres.", [](E& e) { e.descripcion = std::string(101, 'x'); }},
    };
    // Ties the table to the numbers 16 and 17 in `despues`: a case added or removed would shift
    // those positions, and they must change with it.
    ASSERT_EQ(casos.size(), 17u);
    for (std::size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(casos[i].mensaje);
        E e = estudioValido();
        casos[i].cambio(e);
        // Runs after the case's own change. Index i is check i + 1, so i + 2 names the check that
        // follows it.
        despues(static_cast<int>(i) + 2)(e);
        EXPECT_EQ(fichaEstudios::comprobar(e, kAnio).value_or("(pasa)"), casos[i].mensaje);
    }
    EXPECT_EQ(fichaEstudios::comprobar(estudioValido(), kAnio), std::nullopt);
    E sinNivel = estudioValido();
    // A level that is present but empty is refused like an absent one.
    sinNivel.nivel = "";
    EXPECT_EQ(fichaEstudios::comprobar(sinNivel, kAnio).value_or(""), "Debes elegir el nivel de escolaridad.");
}

struct CasoExperiencia {
    const char* mensaje;
    std::function<void(fichaExperiencia::Experiencia&)> cambio;
};

TEST(ChecksExperiencia, EachRefusalInItsOrder) {
    using X = fichaExperiencia::Experiencia;
    // Here the dates follow straight after the job title; business, boss, phone and city come
    // later, unlike in the studies form, where the city precedes the dates. A second breakage in a
    // row lies further down this order: an empty start day together with an empty business must
    // report the day.
    const std::vector<CasoExperiencia> casos = {
        {"El campo de cargo se encuentra vacío.", [](X& x) { x.cargo = ""; x.inicio.dia = ""; }},
        {"El campo de día de fecha de inicio se encuentra vacío.", [](X& x) { x.inicio.dia = ""; x.negocio = ""; }},
        {"El campo de mes de fecha de inicio se encuentra vacío.", [](X& x) { x.inicio.mes = ""; }},
        {"El campo de año de fecha de inicio se encuentra vacío.", [](X& x) { x.inicio.anio = ""; }},
        {"Debes indicar un día de fecha de inicio valido.", [](X& x) { x.inicio.dia = "32"; x.jefe = ""; }},
        {"Debes indicar un mes de fecha de inicio valido.", [](X& x) { x.inicio.mes = "13"; }},
        {"Debes indicar un año de fecha de inicio valido.", [](X& x) { x.inicio.anio = "2027"; }},
        {"El campo de día de fecha final se encuentra vacío.", [](X& x) { x.fin.dia = ""; x.ciudad = ""; }},
        {"El campo de mes de fecha final se encuentra vacío.", [](X& x) { x.fin.mes = ""; }},
        {"El campo de año de fecha final se encuentra vacío.", [](X& x) { x.fin.anio = ""; }},
        {"Debes indicar un día de fecha final valido.", [](X& x) { x.fin.dia = "32"; }},
        {"Debes indicar un mes de fecha final valido.", [](X& x) { x.fin.mes = "13"; }},
        {"Debes indicar un año de fecha final valido.", [](X& x) { x.fin.anio = "1900"; x.jefeTelefono = ""; }},
        {"El campo de nombre del negocio se encuentra vacío.", [](X& x) { x.negocio = ""; x.jefe = ""; }},
        {"El campo de jefe del negocio se encuentra vacío.", [](X& x) { x.jefe = ""; x.jefeTelefono = ""; }},
        {"El campo de telefono del negocio se encuentra vacío.", [](X& x) { x.jefeTelefono = ""; x.ciudad = ""; }},
        {"Debes digitar la ciudad de estudio.", [](X& x) { x.ciudad = ""; x.descripcion = std::string(101, 'x'); }},
        {"La descripción debe ser máximo de 100 carácteres.", [](X& x) { x.descripcion = std::string(101, 'x'); }},
    };
    ASSERT_EQ(casos.size(), 18u);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        // A new valid copy for each case, so no breakage carries over to the next.
        X x = experienciaValida();
        c.cambio(x);
        EXPECT_EQ(fichaExperiencia::comprobar(x, kAnio).value_or("(pasa)"), c.mensaje);
    }
    // The optional e-mail and description may stay empty; e-mail and phone have no format check.
    X libre = experienciaValida();
    // Neither value looks like an address or a plain number, yet both pass. The phone is checked
    // only for being empty.
    libre.jefeEmail = "no es un correo";
    libre.jefeTelefono = "+57 (1) 555";
    EXPECT_EQ(fichaExperiencia::comprobar(experienciaValida(), kAnio), std::nullopt);
    EXPECT_EQ(fichaExperiencia::comprobar(libre, kAnio), std::nullopt);
}

// Years are held as text, because the rule depends on how they are written: "01990" has the value
// of a valid year but five digits.
struct CasoAnio {
    const char* inicio;
    const char* fin;
    const char* mensaje;  // nullptr: both years count
};

// Four digits from 1950; the start year no later than this year, the end year free above (a
// study still under way ends later); the end is never compared with the start.
TEST(ChecksFechas, YearsDaysAndMonths) {
    const char* inicioMal = "Debes indicar un año de fecha de inicio valido.";
    const char* finMal = "Debes indicar un año de fecha final valido.";
    // The limits are met exactly by 1950 on both sides and by a start of 2026. "199" and "20000"
    // fail on length, "19a0" on its letter, and "0000" has four digits but lies below 1950. An end
    // of 2030 passes where a start of 2027 does not.
    const std::vector<CasoAnio> anios = {
        {"1950", "1950", nullptr},  {"1949", "2000", inicioMal}, {"2026", "2030", nullptr},
        {"2027", "2030", inicioMal}, {"199", "2000", inicioMal},  {"01990", "2000", inicioMal},
        {"19a0", "2000", inicioMal}, {"2000", "1949", finMal},    {"2000", "20000", finMal},
        {"2020", "2010", nullptr},  {"2000", "0000", finMal},
    };
    for (const auto& c : anios) {
        SCOPED_TRACE(std::string(c.inicio) + " " + c.fin);
        // Day and month stay at 1, so only the years can decide the result.
        const auto r = hojaDeVida::comprobarFechas({"1", "1", c.inicio}, {"1", "1", c.fin}, kAnio);
        // "(pasa)" stands for no refusal on both sides, since a null `mensaje` cannot be compared
        // as text.
        EXPECT_EQ(r.value_or("(pasa)"), c.mensaje ? c.mensaje : "(pasa)");
    }
    // Days and months are bounded above only; what is no number is out of bounds.
    const std::vector<std::pair<hojaDeVida::Fecha, const char*>> dias = {
        {{"31", "12", "2000"}, nullptr},
        {{"0", "0", "2000"}, nullptr},
        {{"05", "03", "2000"}, nullptr},
        {{"32", "1", "2000"}, "Debes indicar un día de fecha de inicio valido."},
        {{"1", "13", "2000"}, "Debes indicar un mes de fecha de inicio valido."},
        {{"x", "1", "2000"}, "Debes indicar un día de fecha de inicio valido."},
        {{"99999999999", "1", "2000"}, "Debes indicar un día de fecha de inicio valido."},
    };
    // "99999999999" does not fit a 32-bit int, so it shows that a number too large to convert is
    // refused with the ordinary day message. "0" passes for day and month, and leading zeros are
    // accepted.
    for (const auto& [fecha, mensaje] : dias) {
        SCOPED_TRACE(hojaDeVida::fechaEnviada(fecha));
        const auto r = hojaDeVida::comprobarFechas(fecha, {"1", "1", "2001"}, kAnio);
        EXPECT_EQ(r.value_or("(pasa)"), mensaje ? mensaje : "(pasa)");
    }
    // The parts are joined as typed: "05" keeps its zero and "3" gains none.
    EXPECT_EQ(hojaDeVida::fechaEnviada({"05", "3", "2026"}), "05/3/2026");
}

TEST(ChecksDescripcion, AtMostOneHundredBytesOfUtf8) {
    // The byte counts below hold only if this literal is encoded as UTF-8.
    const std::string tilde = "á";  // two bytes
    std::string cincuenta, cincuentaYUna;
    for (int i = 0; i < 50; ++i) cincuenta += tilde;
    cincuentaYUna = cincuenta + tilde;
    // Fifty accented letters make 100 bytes and pass; fifty-one make 102 and fail. The last case
    // separates bytes from characters: 99 plain letters and one accented are 100 characters but
    // 101 bytes, and are refused.
    const std::vector<std::pair<std::string, bool>> casos = {
        {"", true}, {std::string(100, 'x'), true}, {std::string(101, 'x'), false},
        {cincuenta, true}, {cincuentaYUna, false}, {std::string(99, 'x') + tilde, false},
    };
    for (const auto& [texto, pasa] : casos) {
        SCOPED_TRACE(texto.size());
        fichaEstudios::Estudio e = estudioValido();
        e.descripcion = texto;
        fichaExperiencia::Experiencia x = experienciaValida();
        x.descripcion = texto;
        // The same text goes through both forms, so the limit must stay equal in the two.
        EXPECT_EQ(!fichaEstudios::comprobar(e, kAnio).has_value(), pasa);
        EXPECT_EQ(!fichaExperiencia::comprobar(x, kAnio).has_value(), pasa);
    }
    // An empty text becomes a single blank; any other is handed back unchanged.
    EXPECT_EQ(hojaDeVida::oBlanco(""), " ");
    EXPECT_EQ(hojaDeVida::oBlanco("Cocina"), "Cocina");
}

}  // namespace
