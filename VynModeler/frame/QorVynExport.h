// Export mark of the library's public classes and functions.
#pragma once

#define ExportedByVynModeler __attribute__((visibility("default")))
