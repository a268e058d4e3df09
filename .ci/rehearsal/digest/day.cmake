tarnwick_day_uses(OpenSSL OpenSSL::Crypto)
tarnwick_day_uses(PKG gmp)
