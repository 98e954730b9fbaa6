/*
 * Parses the server's areas reply into nested area and role records, and stores such records in
 * two local tables. Parsing drops entries without a usable code, so the table writer can key its
 * rows without checking them again.
 */
#include "Pantallas/Persona/fichaAreas/AreaDesempeno.h"

#include "PeticionServidor/lectura.h"
#include "filesqlite/filesqlite.h"

namespace fichaAreas {
namespace {

// A mark of the reply: true, 1 or their texts; anything else is not marked.
bool marcado(const motor::Json& r, std::string_view clave) {
    const motor::Json* v = PeticionServidor::valor(r, clave);
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) return v->get<double>() == 1;
    if (v->is_string()) return *v == "1" || *v == "true";
    return false;
}

}  // namespace

std::vector<AreaDesempeno> leerAreas(const motor::Json& respuesta) {
    std::vector<AreaDesempeno> areas;
    const motor::Json* lista = PeticionServidor::valor(respuesta, "AREAS");
    if (!lista || !lista->is_array()) return areas;
    for (const motor::Json& a : *lista) {
        auto codigo = PeticionServidor::leerCodigo(a, "I_CODIGO");
        // Leaving out an area leaves out its roles too, since they are read later in the same
        // pass.
        if (!codigo) continue;
        AreaDesempeno area{*codigo, PeticionServidor::leerTexto(a, "C_DESCRIPCION").value_or(""),
                           marcado(a, "I_ESTADO"), {}};
        const motor::Json* roles = PeticionServidor::valor(a, "ROLES_AREA");
        if (roles && roles->is_array()) {
            for (const motor::Json& r : *roles) {
                auto rol = PeticionServidor::leerCodigo(r, "I_CODIGO");
                if (!rol) continue;
                area.ROLES_AREA.push_back(
                    {*rol, PeticionServidor::leerTexto(r, "C_DESCRIPCION").value_or(""), marcado(r, "I_ESTADO")});
            }
        }
        areas.push_back(std::move(area));
    }
    return areas;
}

std::string rolDelTrabajador(const AreaDesempeno& area) {
    // Each marked role overwrites the one before: with the first and third of three marked, the
    // third is returned.
    std::string rol;
    for (const RolArea& r : area.ROLES_AREA)
        if (r.I_ESTADO) rol = r.C_DESCRIPCION;
    return rol;
}

void rellenarTablas(const std::vector<AreaDesempeno>& areas) {
    // One opening covers the whole rebuild. The drops come first so that no row of an earlier load
    // remains.
    filesqlite::enUnaApertura([&] {
        filesqlite::Eliminar_areas_disponible();
        filesqlite::Eliminar_areas_roles();
        filesqlite::Crear_areas_disponibles();
        filesqlite::Crear_areas_roles();
        for (const AreaDesempeno& a : areas) {
            // Roles are written for held areas as well; only the area's own row depends on
            // I_ESTADO.
            for (const RolArea& r : a.ROLES_AREA) filesqlite::insertarAreasRoles(r.I_CODIGO, r.C_DESCRIPCION, a.I_CODIGO);
            if (!a.I_ESTADO) filesqlite::insertarAreasDisponibles(a.I_CODIGO, a.C_DESCRIPCION);
        }
    });
}

}  // namespace fichaAreas
