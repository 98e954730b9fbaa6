/*
 * Holds the fixed table of transport options and turns the ticked codes into the JSON text that is
 * saved, reading the details from the form variables the table names.
 */
#include <algorithm>

#include "Pantallas/Persona/fichaTransporte/fichaTransporte.h"
#include "Vista/valoresFormulario.h"
#include "motor/codec/json.h"

namespace fichaTransporte {

const std::vector<OpcionTransporte>& OpcionesTransporte() {
    // Built on the first call and kept, so pointers to its elements remain valid.
    static const std::vector<OpcionTransporte> opciones = {
        {1, "Público", {{"Tipo(Bus, Taxi)", "adicional_1_publico"}}},
        {2, "Bicicleta", {{"Color", "adicional_1_bicicleta"}, {"Marca", "adicional_2_bicicleta"}}},
        {3, "Moto", {{"Color", "adicional_1_moto"}, {"Marca", "adicional_2_moto"}, {"Placa", "adicional_3_moto"}}},
        {4, "Carro", {{"Color", "adicional_1_auto"}, {"Marca", "adicional_2_auto"}, {"Placa", "adicional_3_auto"}}},
    };
    return opciones;
}

// Goes through the table, not through `seleccionados`, so {4, 1} yields code 1 before code 4 and a
// repeated code yields one object.
std::string arregloTransporte(const std::vector<int>& seleccionados) {
    static const char* const kClaves[] = {"ADICIONAL", "ADICIONAL2", "ADICIONAL3"};
    motor::Json arreglo = motor::Json::array();
    for (const OpcionTransporte& o : OpcionesTransporte()) {
        if (std::find(seleccionados.begin(), seleccionados.end(), o.CODIGO) == seleccionados.end()) continue;
        motor::Json objeto = {{"CODIGO", o.CODIGO}};
        // All three keys are written for each option: "Bicicleta" fills two from its fields and
        // sends " " as ADICIONAL3.
        for (std::size_t i = 0; i < 3; ++i)
            objeto[kClaves[i]] = i < o.detalles.size() ? valoresFormulario::texto(o.detalles[i].variable) : " ";
        arreglo.push_back(std::move(objeto));
    }
    return motor::codec::encodeJson(arreglo);
}

}  // namespace fichaTransporte
