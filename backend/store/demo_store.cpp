/*
 * Fills a new store or rebuilds an existing one, each inside one Transaction, so a failure leaves
 * the earlier contents.
 */
#include "backend/store/demo_store.h"

#include <string>
#include <vector>

#include "backend/store/schema.h"
#include "backend/store/seed.h"

namespace obrix::backend::store {

void prepareDemoStore(Database& db) {
    Transaction transaction(db);
    if (ensureSchema(db)) seedDemoData(db);
    transaction.commit();
}

void resetDemoStore(Database& db) {
    db.exec("PRAGMA foreign_keys = OFF");
    try {
        Transaction transaction(db);
        std::vector<std::string> tables;
        {
            // The block finalizes the query before the drops, which an open read would block.
            auto list = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
            while (list.step()) tables.push_back(list.text(0));
        }
        for (const auto& table : tables) {
            // Names come from the file's own catalogue, quoted as identifiers.
            std::string quoted = "\"";
            for (char c : table) quoted += (c == '"') ? std::string("\"\"") : std::string(1, c);
            quoted += "\"";
            db.exec("DROP TABLE " + quoted);
        }
        ensureSchema(db);
        seedDemoData(db);
        transaction.commit();
    } catch (...) {
        // The Transaction has already rolled back here.
        db.exec("PRAGMA foreign_keys = ON");
        throw;
    }
    db.exec("PRAGMA foreign_keys = ON");
}

}  // namespace obrix::backend::store
