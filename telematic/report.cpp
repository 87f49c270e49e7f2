#include "telematic/report.h"

#include "telematic/build.h"

namespace telematic {

// Not written yet.
void reportquadratura(const Createlematico&) {}

}  // namespace telematic
