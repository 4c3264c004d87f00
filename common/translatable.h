// DIDACTICS_TR_NOOP: marks a text of a model (no Qt here) that a person reads
// - a line of the command line's help, say - for the program's catalogue.
// The macro gives the text unchanged; lupdate collects it under the context
// given, and the window or command that shows it translates it there
// (shell::CatalogueText, QCoreApplication::translate with the same context).
#pragma once

#define DIDACTICS_TR_NOOP(context, text) text
