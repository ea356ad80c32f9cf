# Install rules and the package configuration that lets another project find_package(VynModeler).
include(CMakePackageConfigHelpers)

get_property(vyn_targets GLOBAL PROPERTY VYN_INSTALLED_TARGETS)
install(TARGETS ${vyn_targets}
  EXPORT VynModelerTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT VynModelerTargets
  NAMESPACE VynModeler::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VynModeler)

configure_package_config_file(cmake/VynModelerConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/VynModelerConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VynModeler)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/VynModelerConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/VynModelerConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/VynModelerConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VynModeler)
