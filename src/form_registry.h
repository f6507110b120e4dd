#pragma once

class Navigator;

// Gives the navigator a factory for each of the nine windows.
void RegisterForms(Navigator& navigator);
