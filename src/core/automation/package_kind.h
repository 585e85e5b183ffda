#pragma once

namespace korbal {

// A document written for the user to keep, or a template: the office suites open a template as
// a new untitled document, so what is shown on the screen is unsaved, as a document typed there.
enum class PackageKind { Document, Template };

} // namespace korbal
