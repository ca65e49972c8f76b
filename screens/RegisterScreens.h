// Enters this library's component types into the template registry (once; later calls do
// nothing). Called at start-up by the program and by the tests that instantiate them.
#pragma once

void RegisterScreens();
