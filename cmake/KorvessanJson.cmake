# nlohmann-json (Debian's nlohmann-json3-dev), header-only: the one target
# every library that reads or writes JSON with it links.
if(NOT TARGET korvessan_json)
  find_package(nlohmann_json 3.10 REQUIRED)
  add_library(korvessan_json INTERFACE)
  target_link_libraries(korvessan_json INTERFACE nlohmann_json::nlohmann_json)
endif()
