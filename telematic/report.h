#pragma once
// The totals report of a completed build.
namespace telematic {

class Createlematico;

// Writes the report of the build just completed and tells the user where.
void reportquadratura(const Createlematico& build);

}  // namespace telematic
