#pragma once
// The heading of the CU windows: "CERTIFICAZIONE", "UNICA" and "2020" in
// large bold letters, left-aligned on one row.
class QHBoxLayout;
class QWidget;

namespace ui {

QHBoxLayout* intestazioneCu(QWidget* parent);

}  // namespace ui
