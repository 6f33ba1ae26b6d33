# GNU libmicrohttpd, the results server's library, as the target microhttpd::microhttpd.
# Linux links Debian's libmicrohttpd-dev. The Windows program links a static build of
# Debian's source of the same version (scripts/windows-microhttpd.sh builds it into the
# cache and scripts/windows.sh hands its prefix on as VARROW_MICROHTTPD_PREFIX):
# configuring only reads that prefix.
if(TARGET microhttpd::microhttpd)
  return()
endif()
if(WIN32)
  set(VARROW_MICROHTTPD_PREFIX "" CACHE PATH "Static Windows build of libmicrohttpd")
  set(mhd_library "${VARROW_MICROHTTPD_PREFIX}/lib/libmicrohttpd.a")
  if(NOT EXISTS "${mhd_library}" OR NOT EXISTS "${VARROW_MICROHTTPD_PREFIX}/include/microhttpd.h")
    message(FATAL_ERROR "No static libmicrohttpd in '${VARROW_MICROHTTPD_PREFIX}': run "
                        "scripts/windows-microhttpd.sh and set VARROW_MICROHTTPD_PREFIX to the "
                        "folder it prints")
  endif()
  add_library(microhttpd::microhttpd STATIC IMPORTED GLOBAL)
  # Winsock for the sockets; the library's threads are the compiler's POSIX threads.
  set_target_properties(microhttpd::microhttpd PROPERTIES
    IMPORTED_LOCATION "${mhd_library}"
    INTERFACE_INCLUDE_DIRECTORIES "${VARROW_MICROHTTPD_PREFIX}/include"
    INTERFACE_LINK_LIBRARIES "ws2_32")
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(MICROHTTPD REQUIRED IMPORTED_TARGET GLOBAL libmicrohttpd)
  add_library(microhttpd::microhttpd ALIAS PkgConfig::MICROHTTPD)
endif()
