#pragma once
// The wait cursor over a long run (the telematic build, a print).
namespace ui {

// While it lives the pointer is Qt's wait cursor; it goes back to the normal
// pointer however the run ends (a return, an exception). The message boxes
// and the pick list show the normal pointer while they are open
// (platform::CursoreNormale), so a question asked during the run looks as
// usual. Guards may nest.
class CursoreAttesa {
 public:
  CursoreAttesa();
  ~CursoreAttesa();
  CursoreAttesa(const CursoreAttesa&) = delete;
  CursoreAttesa& operator=(const CursoreAttesa&) = delete;
};

}  // namespace ui
