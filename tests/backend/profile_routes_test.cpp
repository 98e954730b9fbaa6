// The profile's routes: their replies, what they keep, and each route's way of refusing.
#include "tests/backend/demo_server.h"

namespace {

using nlohmann::json;

class BackendProfileRoutes : public obrix_test::DemoServerTest {};

TEST_F(BackendProfileRoutes, AreasStudiesAndExperienceOfARole) {
    const json r = call("Persona/ConsultarDatosExperienciaEstudioAreas", {{"CodigoRol", "201"}});
    // The three lists line up by position: area 4 is Barismo and has 0 skills. An area without
    // skills is still listed, with a zero, so the positions never shift.
    EXPECT_EQ(r["AREAS"]["CODIGO_AREA"], json({1, 2, 4}));
    EXPECT_EQ(r["AREAS"]["NOMBRE_AREA"], json({"Meseros", "Bartender", "Barismo"}));
    EXPECT_EQ(r["AREAS"]["NUMERO_HABILIDADADES"], json({3, 1, 0}));
    // Studies and experience also come as columns, so the length of one column is the number of
    // entries.
    EXPECT_EQ(r["ESTUDIOS"]["NIVEL_ACADEMICO"].size(), 2u);
    EXPECT_EQ(r["EXPERIENCIA"]["CARGO"].size(), 2u);
    for (const char* role : {"999", "abc"})
        EXPECT_TRUE(call("Persona/ConsultarDatosExperienciaEstudioAreas", {{"CodigoRol", role}}).contains("error")) << role;
}

TEST_F(BackendProfileRoutes, ThePhotoListHoldsTheProfilePhotoFirstThenTheAlbum) {
    const json r = call("Persona/ConsultarFotos", {{"codigo_persona", "101"}});
    EXPECT_EQ(r["flag"], true);
    EXPECT_EQ(r["RUTA"], json({"Archivos/Obrix/Foto/Foto101.jpg", "Archivos/Obrix/FotoAlbum/FotoAlbum101-0.jpg",
                               "Archivos/Obrix/FotoAlbum/FotoAlbum101-1.jpg"}));
    // PERFIL lines up with RUTA: 1 marks the profile photo and 0 an album photo.
    EXPECT_EQ(r["PERFIL"], json({1, 0, 0}));
    // Worker 103 has neither photo nor album.
    EXPECT_EQ(call("Persona/ConsultarFotos", {{"codigo_persona", "103"}})["flag"], false);
    // An album photo registered is listed once, however often it is registered.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(call("MediosPersona/InsertarFotoAlbum", {{"CodigoPersona", "103"},
                                                           {"RutaImagen", "Archivos/Obrix/FotoAlbum/FotoAlbum103-0.jpg"},
                                                           {"Perfil", "0"}}),
                  json({{"exito", "Ok"}}));
    // Both registrations were answered with Ok, so a repeat is no error, yet the path is listed
    // once. No profile photo exists for this worker, so the album photo stands first.
    EXPECT_EQ(call("Persona/ConsultarFotos", {{"codigo_persona", "103"}})["RUTA"],
              json({"Archivos/Obrix/FotoAlbum/FotoAlbum103-0.jpg"}));
}

TEST_F(BackendProfileRoutes, MediaRegistrationsRefuseWhatTheyCannotKeep) {
    struct Case {
        const char* route;
        obrix_test::Fields fields;
        bool accepted;
    };
    // Each refused row spoils one thing in a call of the accepted form: an unknown role or person,
    // a path outside the picture folders, or TipoMedio left out. The first row must be accepted
    // for the health proof checked after the loop to appear.
    const Case cases[] = {
        {"MediosPersona/InsertarMedio", {{"CodigoRol", "202"}, {"RutaImagen", "Archivos/Obrix/Salud/Salud102.jpg"}, {"TipoMedio", "9"}}, true},
        {"MediosPersona/InsertarMedio", {{"CodigoRol", "999"}, {"RutaImagen", "Archivos/Obrix/Salud/Salud102.jpg"}, {"TipoMedio", "9"}}, false},
        {"MediosPersona/InsertarMedio", {{"CodigoRol", "202"}, {"RutaImagen", "../x"}, {"TipoMedio", "9"}}, false},
        {"MediosPersona/InsertarMedio", {{"CodigoRol", "202"}, {"RutaImagen", "Archivos/Obrix/Rut/Rut102.jpg"}}, false},
        {"MediosPersona/InsertarFotoAlbum", {{"CodigoPersona", "102"}, {"RutaImagen", "Archivos/Obrix/Foto/Foto102.jpg"}, {"Perfil", "1"}}, true},
        {"MediosPersona/InsertarFotoAlbum", {{"CodigoPersona", "102"}, {"RutaImagen", "/etc/passwd"}, {"Perfil", "0"}}, false},
        {"MediosPersona/InsertarFotoAlbum", {{"CodigoPersona", "999"}, {"RutaImagen", "Archivos/Obrix/Foto/Foto999.jpg"}, {"Perfil", "1"}}, false},
    };
    for (const auto& c : cases) {
        const json r = call(c.route, c.fields);
        EXPECT_EQ(r.value("exito", ""), c.accepted ? "Ok" : "Error") << c.route << " " << r;
    }
    // The health proof now shows in the record.
    EXPECT_EQ(call("Persona/ConsultarDatosPersona", {{"i_codigo_persona", "102"}, {"token", " "}})["DOCUMENTO_SALUD"], 1);
}

TEST_F(BackendProfileRoutes, TheLocationsAreKeptAndAnsweredWithTheirCodes) {
    // The two locations differ on purpose in form: this one has numbers for coordinates and the
    // key lOCALIDAD, the other has coordinates as text and the key LOCALIDAD. Both forms are read.
    const std::string casa =
        R"({"LATITUD":4.6357,"LONGITUD":-74.0678,"DIRECCION":"Calle 45 # 13-20","CIUDAD":"Bogotá","lOCALIDAD":"Teusaquillo","NOMBRE_SEDE":"Casa"})";
    const std::string frecuente =
        R"({"LATITUD":"6.2445","LONGITUD":"-75.5901","DIRECCION":"Circular 73","CIUDAD":"Medellín","LOCALIDAD":"Laureles","NOMBRE_SEDE":"Trabajo"})";
    const json r = call("Persona/ActualizarUbicacionesPersona",
                        {{"codigo_persona", "103"}, {"DatosUbicacionP", casa}, {"DatosUbicacionF", frecuente}});
    // The request carries names only; the codes are added by the server, such as 11001 for Bogotá.
    // Keys of the second location end in _FREC, except its address, which is DIRECCION_ALT.
    EXPECT_EQ(r, json({{"CIUDAD", "Bogotá"}, {"COD_CIUDAD", 11001}, {"LOCALIDAD", "Teusaquillo"}, {"COD_LOCALIDAD", 13},
                       {"CIUDAD_FREC", "Medellín"}, {"COD_CIUDAD_FREC", 5001}, {"LOCALIDAD_FREC", "Laureles"},
                       {"COD_LOCALIDAD_FREC", 11}, {"DIRECCION", "Calle 45 # 13-20"}, {"DIRECCION_ALT", "Circular 73"}}));
    const json record = call("Persona/ConsultarDatosPersona", {{"i_codigo_persona", "103"}, {"token", " "}});
    // One save leaves two entries in the record, the first location with TIPO 3 and the second
    // with TIPO 4.
    EXPECT_EQ(record["UBICACION_PERSONA"]["TIPO"], json({3, 4}));
    // The second location is valid in each of these calls, so the refusal comes from the first:
    // text that is not JSON, a missing LONGITUD, a latitude that is no number, and 95, which lies
    // beyond the limit of 90 degrees.
    for (const std::string& bad : {std::string("no es json"), std::string(R"({"LATITUD":4.6})"),
                                   std::string(R"({"LATITUD":"x","LONGITUD":-74})"), std::string(R"({"LATITUD":95,"LONGITUD":-74})")})
        EXPECT_TRUE(call("Persona/ActualizarUbicacionesPersona",
                         {{"codigo_persona", "103"}, {"DatosUbicacionP", bad}, {"DatosUbicacionF", frecuente}})
                        .contains("error"))
            << bad;
}

TEST_F(BackendProfileRoutes, TheIdentitySaveKeepsTheRecordsParts) {
    const json r = call("Persona/ActualizarInformacionBasica",
                        {{"primernombre", "Andrés"}, {"segundonombre", " "}, {"primerapellido", "Ramírez"},
                         {"segundoapellido", "Ospina"}, {"tipo_documento", "2"}, {"numero_documento", "1037654321"},
                         {"fecha_nacimiento", "5-3-1990"}, {"correelectronico", "andres.ramirez@correo.example"},
                         {"telefono", "3104567890"}, {"codigo_persona", "102"}, {"DescripcionPerfil", "Bartender"}});
    EXPECT_EQ(r, json({{"exito", "Ok"}}));
    const json record = call("Persona/ConsultarDatosPersona", {{"i_codigo_persona", "102"}, {"token", " "}});
    // The date is sent as one text, day first and without padding, and is read back in three
    // parts: "5-3-1990" gives "05", "03" and "1990".
    EXPECT_EQ(record["C_DIA_NAC"], "05");
    EXPECT_EQ(record["C_MES_NAC"], "03");
    EXPECT_EQ(record["C_YEAR_NAC"], "1990");
    // A single space stands for no second name and comes back as an empty text.
    EXPECT_EQ(record["SEGUNDO_NOMBRE"], "");
    // Sent as the text "2" but answered as a number; the comparison would fail if the record held
    // it as a string.
    EXPECT_EQ(record["I_TIPO_IDEN"], 2);
    EXPECT_EQ(record["PERFIL_OBX"], "Bartender");
    // Another worker's e-mail is refused; an unknown person too.
    EXPECT_TRUE(call("Persona/ActualizarInformacionBasica",
                     {{"codigo_persona", "102"}, {"correelectronico", "valentina.gomez@correo.example"}})
                    .contains("error"));
    EXPECT_TRUE(call("Persona/ActualizarInformacionBasica", {{"codigo_persona", "999"}}).contains("error"));
}

}  // namespace
