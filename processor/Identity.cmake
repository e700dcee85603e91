# What hosts know the plug-in by. Projects find it again through the class IDs, which are made from the
# two four-character codes, and their automation through the parameter IDs: never change either scheme.
juce_add_plugin(Brennic
    FORMATS VST3
    PRODUCT_NAME "Brennic V2"
    COMPANY_NAME "Vantrel"
    COMPANY_WEBSITE "https://vantrel.example"
    COMPANY_EMAIL "support@vantrel.example"
    PLUGIN_MANUFACTURER_CODE Vtrl
    PLUGIN_CODE Brnc
    VST3_CATEGORIES Fx Distortion EQ
    VST3_AUTO_MANIFEST ${BRENNIC_MODULE_INFO})

target_compile_definitions(Brennic PUBLIC
    "JucePlugin_PreferredChannelConfigurations={1, 1}, {2, 2}"
    JUCE_FORCE_USE_LEGACY_PARAM_IDS=0
    JUCE_VST3_CAN_REPLACE_VST2=0)
