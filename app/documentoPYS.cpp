/*
 * Fills a fixed Spanish declaration with five values and returns it as one string, with line
 * breaks and tabs already in place. Optional values are settled first, so the text is then joined
 * without further checks. Nothing is stored, shown or sent here.
 */
#include "documentoPYS.h"

namespace documentoPYS {

std::string main(const std::optional<std::string>& fecha, const std::optional<std::string>& nombre,
                 const std::optional<std::string>& negocio, const std::string& cedula,
                 const std::optional<std::string>& dia) {
    // Defaults replace only an absent value; an empty string that is present stays empty in the
    // text.
    const std::string f = fecha.value_or("Sin fecha");
    const std::string n = nombre.value_or("Sin nombre");
    const std::string b = negocio.value_or("Negocio");
    const std::string d = dia.value_or("Dia - Mes - Año");
    // The business appears four times and the name twice, in the opening and under the signature
    // line, which is why the settled copies are used throughout.
    return "PAZ Y SALVO\n\nSeñores: " + b + "\n\n" + f + "\n\n" + n + " identificado/a con CC " + cedula +
           " por medio del presente documento, hago constar:\n"
           " 1.\tQue el día " + d + " presté mis servicios de manera independiente como mesero/a a " + b +
           ". empresa identificada con NIT [número del NIT de la empresa].\n"
           " 2.\tQue " + b + ". cumplió a cabalidad con todas sus obligaciones para conmigo.\n"
           " 3.\tQue como trabajador/a independiente he cumplido con todos los pagos de seguridad social y me "
           "comprometo a pagar, por mi cuenta y riesgo, cualquier pago que se encuentre pendiente.\n"
           " 4.\tQue una vez recibida la transferencia de la Cuenta de Cobro No. 12345, " + b +
           " queda a paz y salvo por todo concepto con el firmante.\n"
           " 5.\tQue la presente declaración tiene efectos de transacción entre las partes sobre todos los "
           "derechos económicos y negociables.\n"
           "\n__________________________\n" + n + "\nVidizuv";
}

}  // namespace documentoPYS
