#pragma once
// Stand-in template pages: the official form pages are not part of the
// program, so the demo installation and the tests use one A4 page per
// template that shows the template's own name (a reader of the output can
// tell which background each page has).
#include <filesystem>
#include <string>
#include <vector>

namespace demo {

// Every template file name the prints use, as their page tables name them.
const std::vector<std::string>& templateNames();

// Writes the page of template `name` to `file`; empty text on success, else
// what went wrong.
std::string writeTemplatePage(const std::filesystem::path& file, const std::string& name);

// Writes every template into the host folder `folder`, which must exist.
std::string writeTemplates(const std::filesystem::path& folder);

}  // namespace demo
