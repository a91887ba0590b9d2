#pragma once
// The demo company group and its data, for the host's --demo.
struct sqlite3;

namespace erp {

// Fills an empty database with the demo data (every erp/demo/*.sql, in name
// order). Does nothing when the demo companies exist already.
void fillDemo(sqlite3* db);

} // namespace erp
