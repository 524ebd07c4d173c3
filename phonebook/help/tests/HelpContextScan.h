// The help contexts that the program can ask for, read from its sources and
// resource files: every whole number of the program's help-context blocks
// that stands in its code or its resources (not in a comment or a text).
// Tests, tools, benchmarks, fuzzers and data are not the program and are
// left out.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Each context found, with the place ("file:line") where it first stands.
using HelpContextSites = std::map<unsigned, std::string>;

// Scans the folders (relative to root) and everything below them.
HelpContextSites ScanHelpContexts(const std::filesystem::path& root, const std::vector<std::string>& folders);
