#pragma once
// The shift list "Turnos": the worker's requests, shifts on hold and confirmed shifts in three
// tabs with their counts; the open tab's shifts as rows under date headers, each opening the
// shift's detail, whose back arrow returns to the same tab.
namespace turnos {

// Opens the list on a tab: 2 "Confirmados", 1 "En espera", any other value "Solicitudes".
void main(int tab = 0);
// Removes the list with everything in it.
void destroyInterface();

// The tab the list shows (0, 1, 2) and whether it is shown (tests, automation).
int pestanaAbierta();
bool visible();

}  // namespace turnos
