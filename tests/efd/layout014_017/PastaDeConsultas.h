#pragma once
// A check of an older layout's query folder: every file is a query component
// the layout resolves from its own folder, and one the newer layout also has
// differs from that layout's resolved text (a patch that changes nothing is
// a fault too). Returns one text per fault; an empty folder is one.
#include <efd/frame/LayoutDef.h>

#include <QStringList>

QStringList verificaPastaDeConsultas(const QString& pasta, const efd::LayoutDef& leiaute, const efd::LayoutDef& novo);
