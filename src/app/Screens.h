#pragma once

// Registers every screen of the app by its class name, so that a host or a test can open any one directly.
// The start hook calls it; calling it again changes nothing.
void registerScreens();
