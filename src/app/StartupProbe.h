#pragma once

namespace vanto {

// For the start-up benchmark (bench/startup): when VANTO_PROBE is "login"
// the program reports on stdout once the login window has painted and ends;
// when it is "calendar" it reads the Group Id and the password from two lines
// of stdin, logs in, takes the preselected member, passes the instruction
// pages, and reports once the weekly calendar has painted. The report line is
// "probe WINDOW WIDTHxHEIGHT cpu_ms=N rss_kb=N hwm_kb=N libraries=N gdal=0|1
// curl=0|1 zip=0|1". Without VANTO_PROBE nothing is installed.
void installStartupProbe();

} // namespace vanto
