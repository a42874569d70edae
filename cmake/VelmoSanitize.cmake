# VELMO_SANITIZE: every target of ours built with AddressSanitizer and UndefinedBehaviorSanitizer
# (gcc), for `make test-sanitize` in a build folder of its own. Reports from code outside ours are
# suppressed in tests/sanitize/*.supp, each with its reason.
option(VELMO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VELMO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
