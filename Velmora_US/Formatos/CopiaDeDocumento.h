#pragma once

#include <QTextDocument>

#include <memory>

// A copy of a document that lays out as the original does. QTextDocument::clone() pours the
// text into a new document's first paragraph, which keeps that paragraph's own formats: an
// empty first line of a report (at 12 pt) came out at the new document's default size, and a
// page break could move between the page view and the printed pages.
std::unique_ptr<QTextDocument> copiaDoDocumento(const QTextDocument *documento);
