// String resources 0 and 1: the action and reaction codes in the order the tables list them.
#include "semantics/tables/Tables.h"

namespace zelkor::semantics {

constinit const std::string_view kActionCodeListResource = "0\\1\\2\\3\\4\\6\\10\\13\\14\\15\\16\\18\\19\\28\\29\\";
constinit const std::string_view kReactionCodeListResource =
    "0\\1\\4\\21\\22\\23\\24\\41\\102\\168\\221\\262\\65229\\65494\\";

}  // namespace zelkor::semantics
