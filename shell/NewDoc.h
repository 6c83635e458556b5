#pragma once

// The zone table of a new document: zones are counted from the channels in
// use (1..640); a used zone gets its trimmed name, "Zone n" when empty;
// zones without channels keep their name and stay unused.
void NormalizeNewDocZones();
