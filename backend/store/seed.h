#pragma once
// The demo data set written into a new data file: workers, businesses, shifts, notifications,
// availability and the general parameters. The seed accounts are listed in backend/README.md.
#include <string>
#include <vector>

#include "backend/store/database.h"

namespace obrix::backend::store {

struct SeedAccount {
    int personCode;
    int roleCode;
    std::string email;
    std::string password;  // the demo password, only ever hashed into the store
    std::string describes;
};

// The seed's sign-in accounts (also used by tests and the README).
const std::vector<SeedAccount>& seedAccounts();

// Fills an empty store; the caller runs it inside the transaction that created the tables.
void seedDemoData(Database& db);
// The weekly and specific-date availability slots and the calendar's special dates.
void seedAvailability(Database& db);

}  // namespace obrix::backend::store
