#include "ajustes_app.h"

#include "motor/settings/settings.h"

namespace ajustes_app {

void registrar() {
    // Placeholder hosts live under .example: a real build names its own with OBRIX_* or --set.
    static const bool hecho = [] {
        motor::settings::add({
            {"server.base", "https://api.obrix.example/ObrixPHP_Produccion",
             "server base address: scheme, back-end host and base path, no final \"/\""},
            {"app.version", "51", "version number compared with the server's current version"},
            {"app.version_text", "1.2.8", "store version text of the app"},
            {"store.android", "co.obrix.trabajador", "the app's package identifier in the Android store"},
            {"store.ios", "1000000000", "the app's numeric identifier in the iOS store"},
            {"chat.support", "https://chat.obrix.example/soporte", "support chat link of the home's support banner"},
            {"chat.complaint", "https://chat.obrix.example/queja",
             "support chat link for a formal complaint (business rating)"},
            {"viewer.documents", "https://docs.obrix.example/viewer",
             "online document viewer; \"?url=<document>&embedded=true\" is appended"},
            {"web.site", "https://www.obrix.example", "the product's web site (roles page under /obrixers)"},
        });
        return true;
    }();
    (void)hecho;
}

motor::device::StoreIds tiendas() {
    return {motor::settings::get("store.android"), motor::settings::get("store.ios")};
}

}  // namespace ajustes_app
