#include "telematic/dipendente.h"

#include "telematic/build.h"

namespace telematic {

// The D and G records are not written yet: an employee adds nothing to the
// file, but a cancellation or replacement is still confirmed.
bool scrividipendente(Createlematico& build) { return build.confermaDipendente(); }

}  // namespace telematic
