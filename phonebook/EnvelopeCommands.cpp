// The main window's Print button and Envelope options command.
#include "MainWindow.h"

using platform::TMessage;

void TDialvexMain::IdPrint(TMessage&) {}  // printing envelopes and lists is still to come

void TDialvexMain::PrintPersonEnvelope() {}  // envelopes are still to come

void TDialvexMain::PrintMarriageEnvelope() {}  // envelopes are still to come

void TDialvexMain::PrintAddressEnvelope() {}  // envelopes are still to come

void TDialvexMain::PrintBirthdays() {}  // printing the lists is still to come

void TDialvexMain::PrintAnniversaries() {}  // printing the lists is still to come

void TDialvexMain::CMEnvelopeOptions(TMessage&) {}  // the envelope options are still to come
