#pragma once
// An area of work as the areas reply lists it (every area of the platform, held or not, each
// with its roles), and the local lookup tables the add screen's chooser reads: AREAS_DISPONIBLE
// (the areas the worker does not hold) and AREAS_ROLES (the roles of every area).
#include <string>
#include <vector>

#include "motor/codec/json.h"

namespace fichaAreas {

struct RolArea {
    std::string I_CODIGO;       // role code, as digits
    std::string C_DESCRIPCION;  // role name
    bool I_ESTADO = false;      // the worker's role in this area
};

struct AreaDesempeno {
    std::string I_CODIGO;       // area code, as digits
    std::string C_DESCRIPCION;  // area name
    bool I_ESTADO = false;      // the worker holds the area
    std::vector<RolArea> ROLES_AREA;
};

// The AREAS array of a reply, in the server's order. An area or role whose code is no whole
// number keys nothing in the lookup tables and is left out; absent texts are "", an absent or
// unreadable I_ESTADO is false. A reply without the array gives no areas.
std::vector<AreaDesempeno> leerAreas(const motor::Json& respuesta);

// The worker's role in the area: the last role marked, or "" when none is.
std::string rolDelTrabajador(const AreaDesempeno& area);

// Drops and recreates both lookup tables, then writes every role of every area into AREAS_ROLES
// and every area the worker does not hold into AREAS_DISPONIBLE. A role code already written
// (listed under an earlier area) keeps its first row.
void rellenarTablas(const std::vector<AreaDesempeno>& areas);

}  // namespace fichaAreas
