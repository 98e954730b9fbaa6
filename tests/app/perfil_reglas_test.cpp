// The profile's rules that decide what is kept, sent or shown: the identity editor's date checks
// and terms gate, the upload outcome that registers a file, the registration's request, the
// location records after a save and after geocoding, the description's preview cut, the album's
// file names and the crop's photo names.
#include <gtest/gtest.h>

#include <QByteArray>

#include "AjusteFoto.h"
#include "Pantallas/Persona/fichaAlbumFotos.h"
#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "Pantallas/Ubicacion/UbicacionObrix.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "actualizar_datos/actualizar_datos.h"
#include "actualizar_ubicacion.h"
#include "contacto.h"
#include "menu_trab_prin/campos.h"
#include "registro_trab.h"

namespace {

using motor::Json;
namespace ad = actualizar_datos;

struct CasoFecha {
    const char* campo;
    std::string texto;
    bool aceptado;
    std::string mostrado;  // the label when accepted, else the alert
};

TEST(IdentidadFechas, EachFieldsRuleWhenItsEditingEnds) {
    // A fixed year keeps the age cases from shifting with the calendar: 2026 - 2008 = 18 is
    // accepted and 2026 - 2009 = 17 is refused.
    const int anio = 2026;
    // Accepted days and months are shown with two digits, so "5" and "05" both become "05". Text
    // that is not a number gets the same alert as a number out of range, and an empty year gets
    // the alert for years before 1950.
    const std::vector<CasoFecha> casos = {
        {"dia", "5", true, "05"},
        {"dia", "05", true, "05"},
        {"dia", "7", true, "07"},
        {"dia", "31", true, "31"},
        {"dia", "0", false, "El día ingresado no es válido"},
        {"dia", "00", false, "El día ingresado no es válido"},
        {"dia", "32", false, "El día ingresado no es válido"},
        {"dia", "x", false, "El día ingresado no es válido"},
        {"mes", "2", true, "02"},
        {"mes", "12", true, "12"},
        {"mes", "13", false, "El mes ingresado no es válido"},
        {"mes", "0", false, "El mes ingresado no es válido"},
        {"anio", "1950", true, "1950"},
        {"anio", "1949", false, "La fecha debe ser mayor a 1950"},
        {"anio", "2008", true, "2008"},  // 18 by the year alone
        {"anio", "2009", false, "Debes ser mayor de edad para poder registrarte en la plataforma"},
        {"anio", "", false, "La fecha debe ser mayor a 1950"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.texto);
        const std::string campo = c.campo;
        // Only the year rule needs the current year. A field name other than "dia" or "mes" ends
        // up there.
        const ad::Regla r = campo == "dia" ? ad::reglaDia(c.texto)
                            : campo == "mes" ? ad::reglaMes(c.texto)
                                             : ad::reglaAnio(c.texto, anio);
        EXPECT_EQ(r.aceptado, c.aceptado);
        // A rule fills a different member for each outcome: the label to show when accepted, the
        // alert text when refused.
        EXPECT_EQ(c.aceptado ? r.mostrado : r.alerta, c.mostrado);
    }
}

TEST(IdentidadTerminos, ZeroAsTextOrNumberHoldsTheSave) {
    // The flag is judged by its numeric value, so "0", "0.0" and "00" all hold the save. Text that
    // is not a number, such as "no", does not hold it.
    const std::vector<std::pair<std::string, bool>> casos = {
        {"0", true}, {"0.0", true}, {"1", false}, {"", false}, {"no", false}, {"00", true}};
    for (const auto& [bandera, retiene] : casos) {
        SCOPED_TRACE(bandera);
        EXPECT_EQ(ad::terminosPendientes(bandera), retiene);
    }
    // A numeric 0 from the record reaches the flag as its text.
    EXPECT_TRUE(ad::terminosPendientes(PeticionServidor::texto(Json{{"TERMINOS", 0}}, "TERMINOS")));
}

TEST(Subida, OnlyATransferThatEndedWithA2xxStatusIsRegistered) {
    using P = motor::net::UploadEvent::Phase;
    struct Caso {
        P fase;
        int estado;
        bool registra;
    };
    // Both conditions are needed. The accepted statuses run from 200 to 299, and a status of 200
    // seen during Progress does not count because the transfer has not ended.
    const std::vector<Caso> casos = {{P::Ended, 200, true},  {P::Ended, 201, true},  {P::Ended, 299, true},
                                     {P::Ended, 300, false}, {P::Ended, 400, false}, {P::Ended, 500, false},
                                     {P::Ended, 0, false},   {P::Failed, 0, false},  {P::Began, 0, false},
                                     {P::Progress, 200, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estado);
        motor::net::UploadEvent e;
        e.phase = c.fase;
        e.status = c.estado;
        EXPECT_EQ(registro_trab::registraLaSubida(e), c.registra);
    }
}

TEST(Subida, PathsAndDefaultNamesNeverTakeACodeThatIsNotDigits) {
    EXPECT_EQ(registro_trab::RutaImagen("Salud", "Salud57.jpg"), "Archivos/Obrix/Salud/Salud57.jpg");
    // The code is used as text, so leading zeros survive: "0057" gives "Salud0057.jpg". An empty
    // name means that the code was refused.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"57", "Salud57.jpg"}, {"0057", "Salud0057.jpg"}, {"", ""}, {"../57", ""}, {"5 7", ""}, {"-57", ""}};
    for (const auto& [codigo, nombre] : casos) {
        SCOPED_TRACE(codigo);
        EXPECT_EQ(registro_trab::nombrePorDefecto("Salud", codigo), nombre);
    }
}

TEST(Registro, PhotosGoToTheAlbumRouteAndDocumentsCarryTheSignedInRole) {
    // The document request takes its role from this global and not from an argument, so it has to
    // be set before the request is built.
    menu_trab_prin::codigo_rol_persona = "201";
    struct Caso {
        std::string ruta;
        std::optional<int> tipo;
        std::string cuerpo;
    };
    // Field values travel in base64, so the expected bodies are built the same way; "12" becomes
    // "MTI=".
    const auto b64 = [](const std::string& t) { return QByteArray::fromStdString(t).toBase64().toStdString(); };
    // Perfil tells the two photo folders apart: 1 for Foto and 0 for FotoAlbum. The document
    // request carries CodigoRol and TipoMedio, and the person code "12" does not appear in it.
    const std::vector<Caso> casos = {
        {"Archivos/Obrix/FotoAlbum/FotoAlbum12-3.jpg", std::nullopt,
         "QUERY=MediosPersona/InsertarFotoAlbum&CodigoPersona=" + b64("12") +
             "&RutaImagen=" + b64("Archivos/Obrix/FotoAlbum/FotoAlbum12-3.jpg") + "&Perfil=" + b64("0")},
        {"Archivos/Obrix/Foto/Foto12.jpg", std::nullopt,
         "QUERY=MediosPersona/InsertarFotoAlbum&CodigoPersona=" + b64("12") +
             "&RutaImagen=" + b64("Archivos/Obrix/Foto/Foto12.jpg") + "&Perfil=" + b64("1")},
        {"Archivos/Obrix/Salud/Salud57.jpg", 9,
         "QUERY=MediosPersona/InsertarMedio&CodigoRol=" + b64("201") +
             "&RutaImagen=" + b64("Archivos/Obrix/Salud/Salud57.jpg") + "&TipoMedio=" + b64("9")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta);
        const auto p = contacto::peticionMedio("12", c.ruta, c.tipo);
        EXPECT_EQ(PeticionServidor::cuerpo(p), c.cuerpo);
        EXPECT_FALSE(p.espera);
    }
}

// Builds a saved list in its column form: one array per property, where index i across all arrays
// describes one place. With types {3, 4} the addresses are "antes 0" and "antes 1". The city is
// always "Bogotá", which makes a city taken from a new record stand out.
Json lista(std::vector<Json> tipos) {
    Json l = {{"LATITUD", Json::array()},   {"LONGITUD", Json::array()}, {"DIRECCION", Json::array()},
              {"NOMBRE_SEDE", Json::array()}, {"CIUDAD", Json::array()},  {"LOCALIDAD", Json::array()},
              {"TIPO", Json::array()}};
    for (std::size_t i = 0; i < tipos.size(); ++i) {
        l["LATITUD"].push_back(1.0 + i);
        l["LONGITUD"].push_back(-1.0 - i);
        l["DIRECCION"].push_back("antes " + std::to_string(i));
        l["NOMBRE_SEDE"].push_back("sede " + std::to_string(i));
        l["CIUDAD"].push_back("Bogotá");
        l["LOCALIDAD"].push_back("Chapinero");
        l["TIPO"].push_back(tipos[i]);
    }
    return l;
}

TEST(Ubicaciones, TheSavedListAfterASave) {
    // This record has its locality under "lOCALIDAD", the same key that aplicarToque writes, while
    // the frequent one uses "LOCALIDAD". Both spellings have to be read.
    const Json casa = {{"LATITUD", 4.6}, {"LONGITUD", -74.1}, {"DIRECCION", "Calle 1"}, {"NOMBRE_SEDE", "Casa"},
                       {"CIUDAD", "Bogotá"}, {"lOCALIDAD", "Teusaquillo"}};
    const Json frecuente = {{"LATITUD", 6.2}, {"LONGITUD", -75.5}, {"DIRECCION", "Carrera 2"},
                            {"NOMBRE_SEDE", "Trabajo"}, {"CIUDAD", "Medellín"}, {"LOCALIDAD", "Laureles"}};
    struct Caso {
        const char* nombre;
        Json antes;
        std::vector<std::string> direcciones;  // in list order afterwards
        std::vector<int> tipos;
        std::vector<std::string> ciudades;
    };
    // Type 3 is the home and type 4 the frequent place. A row that exists keeps its position and
    // its city and gets the new address, so "Carrera 2" stays in "Bogotá" when type 4 was already
    // there. A missing row is appended with the record's own city, which is how "Medellín"
    // appears. A value that is not a block counts as an empty list.
    const std::vector<Caso> casos = {
        {"both there", lista({3, 4}), {"Calle 1", "Carrera 2"}, {3, 4}, {"Bogotá", "Bogotá"}},
        {"type as text", lista({"3", "4"}), {"Calle 1", "Carrera 2"}, {3, 4}, {"Bogotá", "Bogotá"}},
        {"frequent first", lista({4, 3}), {"Carrera 2", "Calle 1"}, {4, 3}, {"Bogotá", "Bogotá"}},
        {"no frequent", lista({3}), {"Calle 1", "Carrera 2"}, {3, 4}, {"Bogotá", "Medellín"}},
        {"no home", lista({4}), {"Carrera 2", "Calle 1"}, {4, 3}, {"Bogotá", "Bogotá"}},
        {"none at all", Json(), {"Calle 1", "Carrera 2"}, {3, 4}, {"Bogotá", "Medellín"}},
        {"not a block", Json("ninguna"), {"Calle 1", "Carrera 2"}, {3, 4}, {"Bogotá", "Medellín"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Json d = actualizar_ubicacion::listaTrasGuardar(c.antes, casa, frecuente);
        ASSERT_EQ(d["DIRECCION"].size(), c.direcciones.size());
        for (std::size_t i = 0; i < c.direcciones.size(); ++i) {
            EXPECT_EQ(d["DIRECCION"][i], c.direcciones[i]);
            // Compared as text because the stored type may be the number 3 or the text "3".
            EXPECT_EQ(PeticionServidor::textoDe(d["TIPO"][i]), std::to_string(c.tipos[i]));
            EXPECT_EQ(d["CIUDAD"][i], c.ciudades[i]);
            // The columns have to keep the same length. If one fell behind, an index would join
            // values from different places.
            for (const char* col : {"LATITUD", "LONGITUD", "NOMBRE_SEDE", "LOCALIDAD"})
                EXPECT_EQ(d[col].size(), c.direcciones.size()) << col;
        }
    }
    // An added entry takes its locality from the picker's key.
    EXPECT_EQ(actualizar_ubicacion::listaTrasGuardar(Json(), casa, frecuente)["LOCALIDAD"],
              Json::array({"Teusaquillo", "Laureles"}));
}

TEST(MapaGeocodificacion, WhatAnAnswerWritesIntoTheRecord) {
    using motor::map::Address;
    // Fills only the address parts under test; an empty optional stands for a part the geocoder
    // did not give.
    const auto dir = [](std::optional<std::string> calle, std::optional<std::string> numero,
                        std::optional<std::string> ciudad, std::optional<std::string> barrio,
                        std::optional<std::string> region) {
        Address a;
        a.street = std::move(calle);
        a.streetDetail = std::move(numero);
        a.city = std::move(ciudad);
        a.cityDetail = std::move(barrio);
        a.regionDetail = std::move(region);
        return a;
    };
    struct Caso {
        const char* nombre;
        Address a;
        std::string direccionToque, direccionPosicion, ciudad, localidad;
    };
    // A tap writes street and number and falls back to the city when both are missing. A position
    // writes the neighbourhood and the number, so the street never shows: "Chapinero 10-34". The
    // city falls back to the region, as with "Antioquia", and whatever is still missing is written
    // as the text "nil".
    const std::vector<Caso> casos = {
        {"street and number", dir("Calle 72", "10-34", "Bogotá", "Chapinero", "Cundinamarca"), "Calle 72 10-34",
         "Chapinero 10-34", "Bogotá", "Chapinero"},
        {"street only", dir("Calle 72", {}, "Bogotá", "Chapinero", {}), "Calle 72", "Chapinero", "Bogotá", "Chapinero"},
        {"number only", dir({}, "10-34", "Bogotá", "Chapinero", {}), "10-34", "Chapinero 10-34", "Bogotá", "Chapinero"},
        {"neither", dir({}, {}, "Bogotá", "Chapinero", {}), "Bogotá", "Chapinero", "Bogotá", "Chapinero"},
        {"region for a city", dir("Calle 1", {}, {}, {}, "Antioquia"), "Calle 1", "nil", "Antioquia", "nil"},
        {"nothing", dir({}, {}, {}, {}, {}), "nil", "nil", "nil", "nil"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Starts with a typed address to show that a tap overwrites it.
        Json toque = {{"DIRECCION", "escrita"}};
        UbicacionObrix::aplicarToque(toque, c.a);
        EXPECT_EQ(toque["DIRECCION"], c.direccionToque);
        EXPECT_EQ(toque["CIUDAD"], c.ciudad);
        EXPECT_EQ(toque["lOCALIDAD"], c.localidad);
        Json posicion = Json::object();
        UbicacionObrix::aplicarPosicion(posicion, c.a);
        EXPECT_EQ(posicion["DIRECCION"], c.direccionPosicion);
        // For a known place the stored address wins, and only the surrounding data such as the
        // city is refreshed.
        Json conocida = {{"DIRECCION", "guardada"}};
        UbicacionObrix::aplicarConocida(conocida, c.a);
        EXPECT_EQ(conocida["DIRECCION"], "guardada");
        EXPECT_EQ(conocida["CIUDAD"], c.ciudad);
    }
    // A failed lookup must leave the record exactly as it was, with no "nil" texts and no added
    // keys.
    Json intacto = {{"DIRECCION", "escrita"}};
    UbicacionObrix::aplicarToque(intacto, Address::error());
    EXPECT_EQ(intacto, (Json{{"DIRECCION", "escrita"}}));
    // The "nil" stored for a missing part is not for the user's eyes and is shown as an empty
    // text.
    EXPECT_EQ(UbicacionObrix::textoMostrado(Json{{"DIRECCION", "nil"}}, "DIRECCION"), "");
}

TEST(PerfilDescripcion, TheCutStaysWithin180BytesAndWholeCharacters) {
    // The limit counts bytes, not letters. In UTF-8 "ñ" takes two: after 179 letters it would end
    // at byte 181 and is dropped whole, while after 178 it ends at 180 and stays. The added
    // "...Ver más" is not part of the 180.
    const std::string a180(180, 'a');
    struct Caso {
        const char* nombre;
        std::string texto;
        std::string vista;
    };
    const std::vector<Caso> casos = {
        {"empty", "", ""},
        {"180 bytes", a180, a180},
        {"181 bytes", a180 + "b", a180 + "...Ver más"},
        {"a two-byte letter across the limit", std::string(179, 'a') + "ñ" + "z", std::string(179, 'a') + "...Ver más"},
        {"a two-byte letter ending at the limit", std::string(178, 'a') + "ñ" + "z",
         std::string(178, 'a') + "ñ...Ver más"},
        {"a four-byte sign across the limit", std::string(178, 'a') + "😀", std::string(178, 'a') + "...Ver más"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(fichaPerfil::vistaPrevia(c.texto), c.vista);
    }
}

TEST(Album, OnlyPlainPictureNamesBecomeFiles) {
    // Of eight paths, three survive. The parent directory, the other file types, the empty name
    // and the number are dropped, while the upper-case "PNG" is accepted. PERFIL has only seven
    // entries, so the last path has no flag, and the flag itself may be a number or text.
    const Json r = {{"flag", true},
                    {"RUTA", {"Archivos/Obrix/Foto/Foto12.jpg", "Archivos/Obrix/FotoAlbum/FotoAlbum12-0.jpg",
                              "Archivos/Obrix/FotoAlbum/..", "Archivos/Obrix/FotoAlbum/x.txt",
                              "Archivos/Obrix/FotoAlbum/ObrixT.db", "Archivos/Obrix/FotoAlbum/", 7,
                              "Archivos/Obrix/FotoAlbum/b.PNG"}},
                    {"PERFIL", {1, "0", 0, 0, 0, 0, 0}}};
    const auto e = fichaAlbumFotos::entradasAlbum(r);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].archivo, "Foto12.jpg");
    EXPECT_TRUE(e[0].perfil);
    EXPECT_EQ(e[1].archivo, "FotoAlbum12-0.jpg");
    EXPECT_FALSE(e[1].perfil);
    EXPECT_EQ(e[2].archivo, "b.PNG");  // past the end of PERFIL: not the profile photo
    EXPECT_FALSE(e[2].perfil);
    // An answer without RUTA gives an empty album and not an error.
    EXPECT_TRUE(fichaAlbumFotos::entradasAlbum(Json{{"flag", true}}).empty());
}

TEST(Recorte, TheNewPhotosNameAndSize) {
    // The last argument is the photo's number in the album. It appears in the album name
    // "FotoAlbum12-3.jpg" and is ignored for the profile photo, whose name depends on the code
    // alone.
    const auto perfil = AjusteFoto::destinoDeFoto("12", false, 3);
    EXPECT_EQ(perfil.archivo, "Foto12.jpg");
    EXPECT_EQ(std::string(perfil.endpoint), "SubirFotoObx.php");
    EXPECT_FALSE(perfil.album);
    const auto album = AjusteFoto::destinoDeFoto("12", true, 3);
    EXPECT_EQ(album.archivo, "FotoAlbum12-3.jpg");
    EXPECT_EQ(std::string(album.endpoint), "SubirFotoObxAlbum.php");
    EXPECT_EQ(album.carpeta, "FotoAlbum");
    // A code that is not plain digits gives an empty file name, which callers must take as a
    // refusal.
    EXPECT_TRUE(AjusteFoto::destinoDeFoto("../12", true, 3).archivo.empty());
    // Both sides count: 1200 by 1600 is shown at 720, but lowering the height to 1400 or the width
    // to 1000 is enough to get 520.
    EXPECT_EQ(AjusteFoto::alturaMostrada(1200, 1600), 720);
    EXPECT_EQ(AjusteFoto::alturaMostrada(1200, 1400), 520);
    EXPECT_EQ(AjusteFoto::alturaMostrada(1000, 1600), 520);
}

}  // namespace
