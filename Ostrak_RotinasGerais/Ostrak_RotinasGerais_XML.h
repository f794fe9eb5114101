#pragma once
// The one-time conversion of the phrase file from its old ini form into the XML store: telling
// an old file from a new one, and copying an ini file into an element of an XML document.

#include "uCiaXml.h"

#include <QString>

// False when the file does not exist; otherwise true when "XML_Configuration" does not occur in
// its first 11 lines, that is, when it is still an old ini phrase file. Throws EVelmora when the
// file exists but cannot be read.
bool Arquivo_de_Frases_Precisa_ser_Convertido_para_XML(const QString &FileName);

// Copies the ini file FileName (a missing file is an empty one) into Node: one child element per
// section, named after it with blanks removed, and per key an attribute (AsAttributes) or a child
// element holding the value as text. A leading digit of a name gets "_" in front and its first "-"
// becomes "_". False, with every child of Node removed, when a name cannot be an XML name, or when
// the ini file exists but cannot be read (larger than an INI file may be, not text, protected); the
// file is then not noted among the unreadable settings files (TIniFile::tomarIlegiveis): its
// caller says what failed.
bool INI2XML(const QString &FileName, TXMLNo &Node, bool AsAttributes);
