<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localisation</name>
    <message id="signing_in">
        <source>Signing in…</source>
        <translation>Connexion…</translation>
    </message>
    <message id="loading">
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message id="login_email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="login_password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="sign_in">
        <source>SIGN IN</source>
        <translation>CONNEXION</translation>
    </message>
    <message id="auto_sign_in">
        <source>Sign in automatically</source>
        <translation>Connexion automatique</translation>
    </message>
    <message id="demo_account">
        <source>Try the demo account</source>
        <translation>Essayer le compte de démonstration</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="app_version">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="check_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Vérifiez votre connexion Internet.</translation>
    </message>
    <message id="application_can_not_detect_connection">
        <source>The application cannot detect an internet connection.</source>
        <translation>L'application ne détecte aucune connexion Internet.</translation>
    </message>
    <message id="error_loading_data">
        <source>Error loading data.</source>
        <translation>Erreur de chargement des données.</translation>
    </message>
    <message id="error_loading_data_try_again">
        <source>Error loading data. Please try again.</source>
        <translation>Erreur de chargement des données. Veuillez réessayer.</translation>
    </message>
    <message id="location_summary">
        <source>Location Summary</source>
        <translation>Résumé du site</translation>
    </message>
    <message id="summary">
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message id="pending_invoices">
        <source>Pending invoices</source>
        <translation>Factures en attente</translation>
    </message>
    <message id="no_pending_invoices">
        <source>No pending invoices.</source>
        <translation>Aucune facture en attente.</translation>
    </message>
    <message id="pending_invoices_not_loaded">
        <source>Could not load the pending invoices.</source>
        <translation>Impossible de charger les factures en attente.</translation>
    </message>
    <message id="without_tags">
        <source>Without tags</source>
        <translation>Sans étiquette</translation>
    </message>
    <message id="projections">
        <source>Projection</source>
        <translation>Projection</translation>
    </message>
    <message id="on_date">
        <source>On date</source>
        <translation>À la date</translation>
    </message>
    <message id="mtd">
        <source>MTD</source>
        <translation>Mois en cours</translation>
    </message>
    <message id="ytd">
        <source>YTD</source>
        <translation>Année en cours</translation>
    </message>
    <message id="last_year">
        <source>Last year</source>
        <translation>Année précédente</translation>
    </message>
    <message id="percent_change">
        <source>% Change</source>
        <translation>% Variation</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="thousands">
        <source>Thousands</source>
        <translation>Milliers</translation>
    </message>
    <message id="chart_max">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="chart_min">
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message id="chart_avg">
        <source>Avg</source>
        <translation>Moy.</translation>
    </message>
    <message id="pool_margin">
        <source>Pool Margin</source>
        <translation>Marge cumulée</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message id="store_kpi_title">
        <source>Store</source>
        <translation>Boutique</translation>
    </message>
    <message id="fuel_kpi_title">
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message id="profit_projection_title">
        <source>Profit projection</source>
        <translation>Projection du bénéfice</translation>
    </message>
    <message id="gpm">
        <source>GPM</source>
        <translation>Marge brute</translation>
    </message>
    <message id="inventory">
        <source>Inventory</source>
        <translation>Stock</translation>
    </message>
    <message id="inventory_over_short">
        <source>Inventory over/short</source>
        <translation>Écart de stock</translation>
    </message>
    <message id="store">
        <source>Store</source>
        <translation>Boutique</translation>
    </message>
    <message id="fuel">
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message id="vip">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="allowance">
        <source>Allowance</source>
        <translation>Remise</translation>
    </message>
    <message id="total_profit">
        <source>Total profit</source>
        <translation>Bénéfice total</translation>
    </message>
    <message id="fuel_volume">
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message id="profit">
        <source>Profit</source>
        <translation>Bénéfice</translation>
    </message>
    <message id="merchandise_invoices">
        <source>Merchandise Invoices</source>
        <translation>Factures de marchandises</translation>
    </message>
    <message id="fuel_invoices">
        <source>Fuel Invoices</source>
        <translation>Factures de carburant</translation>
    </message>
    <message id="receive_purchases">
        <source>Receive Purchases</source>
        <translation>Réception des achats</translation>
    </message>
    <message id="expense_invoices">
        <source>Expense Invoices</source>
        <translation>Factures de dépenses</translation>
    </message>
    <message id="lottery_invoices">
        <source>Lottery Invoices</source>
        <translation>Factures de loterie</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Ventes</translation>
    </message>
    <message id="price_report">
        <source>Price Report</source>
        <translation>Rapport des prix</translation>
    </message>
    <message id="store_sales_history">
        <source>Store Sales History</source>
        <translation>Historique des ventes du magasin</translation>
    </message>
    <message id="gpm_progress">
        <source>Gross Profit Margin</source>
        <translation>Marge bénéficiaire brute</translation>
    </message>
    <message id="pool_margin_progress">
        <source>Pool Margin</source>
        <translation>Marge cumulée</translation>
    </message>
    <message id="fuel_sales_history">
        <source>Fuel Sales History</source>
        <translation>Historique des ventes de carburant</translation>
    </message>
    <message id="fuel_profit_progress">
        <source>Fuel Profit</source>
        <translation>Bénéfice carburant</translation>
    </message>
    <message id="vip_report">
        <source>VIP Report</source>
        <translation>Rapport VIP</translation>
    </message>
    <message id="inventory_adjustment_history">
        <source>Inventory Adjustment History</source>
        <translation>Historique des ajustements de stock</translation>
    </message>
    <message id="store_profit_by_category">
        <source>Store Profit by Category</source>
        <translation>Bénéfice du magasin par catégorie</translation>
    </message>
    <message id="inventory_level_by_category">
        <source>Inventory Level by Category</source>
        <translation>Niveau de stock par catégorie</translation>
    </message>
    <message id="item_sales_by_tags">
        <source>Item Sales by Tags</source>
        <translation>Ventes d'articles par étiquette</translation>
    </message>
    <message id="price_history">
        <source>Price History</source>
        <translation>Historique des prix</translation>
    </message>
    <message id="shift_n">
        <source>Shift</source>
        <translation>Équipe</translation>
    </message>
    <message id="last_30_days">
        <source>Last 30 Days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message id="last_month">
        <source>Last Month</source>
        <translation>Mois dernier</translation>
    </message>
    <message id="mtd_last_year">
        <source>MTD, Last Year</source>
        <translation>Mois en cours, année précédente</translation>
    </message>
    <message id="last_30_days_last_year">
        <source>Last 30 Days, Last Year</source>
        <translation>30 derniers jours, année précédente</translation>
    </message>
    <message id="last_month_last_year">
        <source>Last Month, Last Year</source>
        <translation>Mois dernier, année précédente</translation>
    </message>
    <message id="ytd_last_year">
        <source>YTD, Last Year</source>
        <translation>Année en cours, année précédente</translation>
    </message>
    <message id="vip_loads">
        <source>Loads</source>
        <translation>Chargements</translation>
    </message>
    <message id="vip_gallons">
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message id="vip_amount">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="vip_allowance">
        <source>Allowance</source>
        <translation>Remise</translation>
    </message>
    <message id="adjustment_counted">
        <source>Counted</source>
        <translation>Compté</translation>
    </message>
    <message id="adjustment_book">
        <source>Book</source>
        <translation>Théorique</translation>
    </message>
    <message id="adjustment_over_short">
        <source>Over / Short</source>
        <translation>Excédent / Manque</translation>
    </message>
    <message id="profit_pie">
        <source>Profit</source>
        <translation>Bénéfice</translation>
    </message>
    <message id="loss_pie">
        <source>Loss</source>
        <translation>Perte</translation>
    </message>
    <message id="no_report_data">
        <source>No data for this report</source>
        <translation>Aucune donnée pour ce rapport</translation>
    </message>
    <message id="last_7_days">
        <source>Last 7 Days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message id="last_90_days">
        <source>Last 90 Days</source>
        <translation>90 derniers jours</translation>
    </message>
    <message id="all_days">
        <source>All Days</source>
        <translation>Tous les jours</translation>
    </message>
    <message id="by_month">
        <source>By Month</source>
        <translation>Par mois</translation>
    </message>
    <message id="gallons_unit">
        <source>gal</source>
        <translation>gal</translation>
    </message>
    <message id="retail_price">
        <source>Retail</source>
        <translation>Prix de vente</translation>
    </message>
    <message id="cost_price">
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message id="competitors">
        <source>Competitors</source>
        <translation>Concurrents</translation>
    </message>
    <message id="price_change">
        <source>Change</source>
        <translation>Variation</translation>
    </message>
    <message id="fuel_grade">
        <source>Grade</source>
        <translation>Carburant</translation>
    </message>
    <message id="updated_at">
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message id="price_book">
        <source>Price Book</source>
        <translation>Catalogue de prix</translation>
    </message>
    <message id="pricebook_items">
        <source>Items</source>
        <translation>Articles</translation>
    </message>
    <message id="pricebook_item">
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message id="pricebook_search_prompt">
        <source>Search by name or code</source>
        <translation>Rechercher par nom ou code</translation>
    </message>
    <message id="pricebook_no_items">
        <source>No items found.</source>
        <translation>Aucun article trouvé.</translation>
    </message>
    <message id="pricebook_nothing_to_show">
        <source>Nothing to show yet.</source>
        <translation>Rien à afficher pour l'instant.</translation>
    </message>
    <message id="search_failed">
        <source>Could not search the price book. The item may exist.</source>
        <translation>Impossible de rechercher dans le catalogue de prix. L'article existe peut-être.</translation>
    </message>
    <message id="error_save_item">
        <source>Could not save the item.</source>
        <translation>Impossible d'enregistrer l'article.</translation>
    </message>
    <message id="item_changes_not_saved">
        <source>Not every change was taken.</source>
        <translation>Toutes les modifications n'ont pas été prises en compte.</translation>
    </message>
    <message id="code_check_failed">
        <source>Could not check the code.</source>
        <translation>Impossible de vérifier le code.</translation>
    </message>
    <message id="incorrect_min_max_retail">
        <source>The maximum retail is below the minimum retail.</source>
        <translation>Le prix maximum est inférieur au prix minimum.</translation>
    </message>
    <message id="current_retail_validation_error">
        <source>The current retail should be between %1 and %2.</source>
        <translation>Le prix actuel devrait être compris entre %1 et %2.</translation>
    </message>
    <message id="recommended_retail_validation_error">
        <source>The recommended retail should be between %1 and %2.</source>
        <translation>Le prix conseillé devrait être compris entre %1 et %2.</translation>
    </message>
    <message id="upc">
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message id="ean13">
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message id="ean8">
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message id="item_name">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="item_crname">
        <source>Register description</source>
        <translation>Description en caisse</translation>
    </message>
    <message id="item_plu">
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message id="item_current_retail">
        <source>Current retail</source>
        <translation>Prix actuel</translation>
    </message>
    <message id="item_min_retail">
        <source>Min retail</source>
        <translation>Prix min.</translation>
    </message>
    <message id="item_max_retail">
        <source>Max retail</source>
        <translation>Prix max.</translation>
    </message>
    <message id="item_recommended_retail">
        <source>Recommended retail</source>
        <translation>Prix conseillé</translation>
    </message>
    <message id="item_department">
        <source>Department</source>
        <translation>Rayon</translation>
    </message>
    <message id="item_category">
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message id="item_none_chosen">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="item_save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="item_count">
        <source>Count</source>
        <translation>Comptage</translation>
    </message>
    <message id="item_shelf_tags">
        <source>Shelf tag</source>
        <translation>Étiquette</translation>
    </message>
    <message id="item_new">
        <source>New item</source>
        <translation>Nouvel article</translation>
    </message>
    <message id="camera_access_denied">
        <source>Camera access is off. Tap to close.</source>
        <translation>L'accès à la caméra est désactivé. Touchez pour fermer.</translation>
    </message>
    <message id="journal_no_results">
        <source>No Results Found.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message id="journal_no_results_detail">
        <source>This may indicate no events for the filters applied, or Krevlin solution was not enabled during selected period.</source>
        <translation>Aucun événement ne correspond peut-être aux filtres, ou la solution Krevlin n'était pas active sur la période choisie.</translation>
    </message>
    <message id="journal_not_loaded">
        <source>Could not load the journal. Pull down to try again.</source>
        <translation>Impossible de charger le journal. Tirez vers le bas pour réessayer.</translation>
    </message>
    <message id="journal_today">
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message id="journal_yesterday">
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message id="journal_last_7_days">
        <source>Last 7 Days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message id="journal_mtd">
        <source>MTD</source>
        <translation>Mois</translation>
    </message>
    <message id="journal_filter">
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message id="journal_all_events">
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message id="journal_voids_cancels">
        <source>Voids / Cancels</source>
        <translation>Annulations</translation>
    </message>
    <message id="journal_refunds">
        <source>Refunds</source>
        <translation>Remboursements</translation>
    </message>
    <message id="journal_no_sale">
        <source>No Sale</source>
        <translation>Sans vente</translation>
    </message>
    <message id="journal_discounts">
        <source>Discounts</source>
        <translation>Remises</translation>
    </message>
    <message id="journal_direct_dep_sales">
        <source>Direct Dept. Sales</source>
        <translation>Ventes directes</translation>
    </message>
    <message id="journal_age_restrictions">
        <source>Age Restrictions</source>
        <translation>Contrôle d'âge</translation>
    </message>
    <message id="journal_cash_control">
        <source>Cash Control</source>
        <translation>Contrôle espèces</translation>
    </message>
    <message id="journal_payments_control">
        <source>Payments Control</source>
        <translation>Contrôle paiements</translation>
    </message>
    <message id="journal_fda">
        <source>Food Stamps</source>
        <translation>Bons alimentaires</translation>
    </message>
    <message id="journal_no_event">
        <source>No Event</source>
        <translation>Sans événement</translation>
    </message>
    <message id="journal_filter_title">
        <source>Journal Filter</source>
        <translation>Filtre du journal</translation>
    </message>
    <message id="journal_period">
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message id="journal_from">
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message id="journal_to">
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message id="journal_events">
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message id="journal_pos_code">
        <source>POS Code</source>
        <translation>Code caisse</translation>
    </message>
    <message id="journal_amount">
        <source>Sale Amount</source>
        <translation>Montant de vente</translation>
    </message>
    <message id="journal_min">
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message id="journal_max">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="journal_department">
        <source>Department</source>
        <translation>Rayon</translation>
    </message>
    <message id="journal_employee">
        <source>Employee</source>
        <translation>Employé</translation>
    </message>
    <message id="journal_reset">
        <source>RESET</source>
        <translation>RÉINITIALISER</translation>
    </message>
    <message id="journal_apply">
        <source>APPLY</source>
        <translation>APPLIQUER</translation>
    </message>
    <message id="journal_search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="krv_promo_title">
        <source>Loss prevention</source>
        <translation>Prévention des pertes</translation>
    </message>
    <message id="krv_promo_text">
        <source>Watch every sale with its video: the POS journal is part of the Krevlin product, which this account does not use yet.</source>
        <translation>Chaque vente avec sa vidéo : le journal de caisse fait partie du produit Krevlin, que ce compte n'utilise pas encore.</translation>
    </message>
    <message id="week_n">
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message id="fuel_invoices_list">
        <source>Fuel Invoices</source>
        <translation>Factures de carburant</translation>
    </message>
    <message id="bols_list">
        <source>Bills of Lading</source>
        <translation>Connaissements</translation>
    </message>
    <message id="credit_card_statements">
        <source>Credit Card Statements</source>
        <translation>Relevés de cartes</translation>
    </message>
    <message id="bol_n">
        <source>BOL #</source>
        <translation>Conn. n° </translation>
    </message>
    <message id="inv_n">
        <source>Inv #</source>
        <translation>Fact. n° </translation>
    </message>
    <message id="batch_n">
        <source>Batch #</source>
        <translation>Lot n° </translation>
    </message>
    <message id="due">
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message id="loading_data">
        <source>Loading data…</source>
        <translation>Chargement des données…</translation>
    </message>
    <message id="image_deleted">
        <source>Page deleted</source>
        <translation>Page supprimée</translation>
    </message>
    <message id="image_delete_fault">
        <source>The page could not be deleted</source>
        <translation>Impossible de supprimer la page</translation>
    </message>
    <message id="fd_bol">
        <source>BOL</source>
        <translation>Connaissement</translation>
    </message>
    <message id="fd_order">
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message id="fd_invoice">
        <source>Invoice</source>
        <translation>Facture</translation>
    </message>
    <message id="fd_city">
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message id="fd_terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="fd_vendor">
        <source>Vendor</source>
        <translation>Fournisseur</translation>
    </message>
    <message id="fd_bill_to">
        <source>Bill to</source>
        <translation>Facturer à</translation>
    </message>
    <message id="fd_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="fd_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="fd_balance_due">
        <source>Balance due</source>
        <translation>Solde dû</translation>
    </message>
    <message id="fd_ar_date">
        <source>A/R date</source>
        <translation>Date d'encaissement</translation>
    </message>
    <message id="fd_batch">
        <source>Batch</source>
        <translation>Lot</translation>
    </message>
    <message id="fd_state">
        <source>State</source>
        <translation>État</translation>
    </message>
    <message id="fd_gross">
        <source>Gross</source>
        <translation>Brut</translation>
    </message>
    <message id="fd_fee">
        <source>Fee</source>
        <translation>Frais</translation>
    </message>
    <message id="fd_net">
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message id="accepted">
        <source>Accepted</source>
        <translation>Acceptés</translation>
    </message>
    <message id="shifts_list">
        <source>Shifts</source>
        <translation>Équipes</translation>
    </message>
    <message id="shift_was_not_accepted">
        <source>Shift was not accepted</source>
        <translation>L'équipe n'a pas été acceptée</translation>
    </message>
    <message id="total_fuel">
        <source>Total Fuel</source>
        <translation>Total carburant</translation>
    </message>
    <message id="net_dpt_sales">
        <source>Net Department Sales</source>
        <translation>Ventes nettes par rayon</translation>
    </message>
    <message id="lottery_net_sales">
        <source>Lottery Net Sales</source>
        <translation>Ventes nettes de loterie</translation>
    </message>
    <message id="total_sales">
        <source>Total Sales</source>
        <translation>Ventes totales</translation>
    </message>
    <message id="total_other_revenue">
        <source>Total Other Revenue</source>
        <translation>Total autres recettes</translation>
    </message>
    <message id="car_wash">
        <source>Car Wash</source>
        <translation>Lavage auto</translation>
    </message>
    <message id="cash_register_shifts">
        <source>Cash Register Shifts</source>
        <translation>Équipes de caisse</translation>
    </message>
    <message id="shift_start">
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message id="shift_end">
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message id="shift_number">
        <source>Shift #</source>
        <translation>Équipe n°</translation>
    </message>
    <message id="no_shifts">
        <source>No shifts</source>
        <translation>Aucune équipe</translation>
    </message>
    <message id="shift_report">
        <source>Shift Report</source>
        <translation>Rapport d'équipe</translation>
    </message>
    <message id="fuel_products">
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message id="column_price">
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message id="column_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="column_sales">
        <source>Sales</source>
        <translation>Ventes</translation>
    </message>
    <message id="column_count">
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message id="column_amount">
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message id="column_gpm">
        <source>GPM</source>
        <translation>MBG</translation>
    </message>
    <message id="column_profit">
        <source>Profit</source>
        <translation>Bénéfice</translation>
    </message>
    <message id="sales_summary">
        <source>Sales Summary</source>
        <translation>Résumé des ventes</translation>
    </message>
    <message id="credit_sales">
        <source>Credit Sales</source>
        <translation>Ventes par carte</translation>
    </message>
    <message id="other_sales">
        <source>Other Sales</source>
        <translation>Autres ventes</translation>
    </message>
    <message id="miscellaneous_summary">
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message id="department_sales">
        <source>Department Sales</source>
        <translation>Ventes par rayon</translation>
    </message>
    <message id="shift_accept">
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message id="shift_reject">
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message id="shift_undo">
        <source>Undo</source>
        <translation>Annuler la décision</translation>
    </message>
    <message id="shift_number_caption">
        <source>Shift Number</source>
        <translation>Numéro d'équipe</translation>
    </message>
    <message id="shift_date_caption">
        <source>Shift Date</source>
        <translation>Date de l'équipe</translation>
    </message>
    <message id="reject_comment_caption">
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message id="transactions">
        <source>Transactions</source>
        <translation>Transactions</translation>
    </message>
    <message id="inventory_sh">
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
    <message id="purch">
        <source>Purch</source>
        <translation>Achats</translation>
    </message>
    <message id="no_data">
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message id="updating">
        <source>Updating…</source>
        <translation>Mise à jour…</translation>
    </message>
    <message id="locations_title">
        <source>Locations</source>
        <translation>Sites</translation>
    </message>
    <message id="search_locations">
        <source>Search locations</source>
        <translation>Rechercher des sites</translation>
    </message>
    <message id="totals">
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message id="location_info">
        <source>Location Info</source>
        <translation>Infos du site</translation>
    </message>
    <message id="link_contact">
        <source>Link a contact</source>
        <translation>Associer un contact</translation>
    </message>
    <message id="link_contact_message">
        <source>Keep people you call about this location at hand</source>
        <translation>Gardez sous la main les personnes à appeler pour ce site</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="fuel_inventory">
        <source>Fuel Inventory</source>
        <translation>Stock de carburant</translation>
    </message>
    <message id="max">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="inventory_column">
        <source>Inventory</source>
        <translation>Stock</translation>
    </message>
    <message id="delivery_column">
        <source>Delivery</source>
        <translation>Livraison</translation>
    </message>
    <message id="fuel_orders_strip">
        <source>Gasoline orders</source>
        <translation>Commandes de carburant</translation>
    </message>
    <message id="reload_before_saving">
        <source>These figures belong to another location or date. Reload before saving.</source>
        <translation>Ces chiffres concernent un autre site ou une autre date. Rechargez avant d'enregistrer.</translation>
    </message>
    <message id="save_error_occurred">
        <source>An error occurred while saving.</source>
        <translation>Une erreur s'est produite lors de l'enregistrement.</translation>
    </message>
    <message id="inventory_date">
        <source>Inventory:</source>
        <translation>Stock :</translation>
    </message>
    <message id="run_out_date">
        <source>Runs out:</source>
        <translation>Épuisement :</translation>
    </message>
    <message id="volume_heading">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="inches_heading">
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message id="numerator_heading">
        <source>Num.</source>
        <translation>Num.</translation>
    </message>
    <message id="denominator_heading">
        <source>Den.</source>
        <translation>Dén.</translation>
    </message>
    <message id="save_readings">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="recent_loads">
        <source>Recent Loads</source>
        <translation>Livraisons récentes</translation>
    </message>
    <message id="no_recent_loads">
        <source>No recent loads</source>
        <translation>Aucune livraison récente</translation>
    </message>
    <message id="invoice_n">
        <source>Invoice #</source>
        <translation>Facture n° </translation>
    </message>
    <message id="new_invoice">
        <source>New Invoice</source>
        <translation>Nouvelle facture</translation>
    </message>
    <message id="select_MOP">
        <source>Select Method of Payment</source>
        <translation>Choisissez le mode de paiement</translation>
    </message>
    <message id="document_saved_successfully">
        <source>The document was saved.</source>
        <translation>Le document a été enregistré.</translation>
    </message>
    <message id="document_not_loaded">
        <source>The document is not loaded. Refresh before saving.</source>
        <translation>Le document n'est pas chargé. Actualisez avant d'enregistrer.</translation>
    </message>
    <message id="all_fields_required">
        <source>All fields are required. Please, fill all fields and attach at least one image.</source>
        <translation>Tous les champs sont obligatoires. Remplissez-les tous et joignez au moins une image.</translation>
    </message>
    <message id="doc_vendor">
        <source>Vendor</source>
        <translation>Fournisseur</translation>
    </message>
    <message id="doc_document_number">
        <source>Document Number</source>
        <translation>Numéro du document</translation>
    </message>
    <message id="doc_expense_category">
        <source>Expense Category</source>
        <translation>Catégorie de dépense</translation>
    </message>
    <message id="doc_total_cost">
        <source>Total Cost</source>
        <translation>Coût total</translation>
    </message>
    <message id="doc_method_of_payment">
        <source>Method of Payment</source>
        <translation>Mode de paiement</translation>
    </message>
    <message id="doc_check_number">
        <source>Check Number</source>
        <translation>Numéro de chèque</translation>
    </message>
    <message id="doc_comments">
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message id="doc_comment_prompt">
        <source>Write a comment</source>
        <translation>Écrivez un commentaire</translation>
    </message>
    <message id="doc_send">
        <source>SEND</source>
        <translation>ENVOYER</translation>
    </message>
    <message id="doc_save">
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message id="list">
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message id="order_date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="confirmation_number">
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message id="order_status">
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message id="fo_date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="fo_shift">
        <source>Shift</source>
        <translation>Équipe</translation>
    </message>
    <message id="fo_status">
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message id="fo_confirmation">
        <source>Confirmation no.</source>
        <translation>N° de confirmation</translation>
    </message>
    <message id="fo_products">
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message id="fo_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="daily_entry">
        <source>Daily entry</source>
        <translation>Saisie du jour</translation>
    </message>
    <message id="fuel_sales">
        <source>Fuel sales</source>
        <translation>Ventes de carburant</translation>
    </message>
    <message id="store_sales">
        <source>Store sales</source>
        <translation>Ventes du magasin</translation>
    </message>
    <message id="fuel_sales_data_entry">
        <source>Fuel Sales Entry</source>
        <translation>Saisie des ventes de carburant</translation>
    </message>
    <message id="store_sales_data_entry">
        <source>Store Sales</source>
        <translation>Ventes du magasin</translation>
    </message>
    <message id="invalid_number">
        <source>Enter a number.</source>
        <translation>Saisissez un nombre.</translation>
    </message>
    <message id="de_date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="de_shift">
        <source>Shift</source>
        <translation>Équipe</translation>
    </message>
    <message id="de_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="de_retail">
        <source>Retail</source>
        <translation>Prix</translation>
    </message>
    <message id="de_amount">
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message id="de_ss_volume">
        <source>SS volume</source>
        <translation>Volume SS</translation>
    </message>
    <message id="de_ss_amount">
        <source>SS amount</source>
        <translation>Montant SS</translation>
    </message>
    <message id="de_adjustment">
        <source>Adjustment</source>
        <translation>Ajustement</translation>
    </message>
    <message id="de_save">
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message id="ss_grocery_non_tax">
        <source>Grocery, non-taxable</source>
        <translation>Épicerie non taxable</translation>
    </message>
    <message id="ss_grocery_tax">
        <source>Grocery, taxable</source>
        <translation>Épicerie taxable</translation>
    </message>
    <message id="ss_total_store">
        <source>Store total</source>
        <translation>Total magasin</translation>
    </message>
    <message id="ss_taxes">
        <source>Taxes</source>
        <translation>Taxes</translation>
    </message>
    <message id="ss_total_sales">
        <source>Total sales</source>
        <translation>Ventes totales</translation>
    </message>
    <message id="ss_sales">
        <source>Sales</source>
        <translation>Ventes</translation>
    </message>
    <message id="ss_refunds">
        <source>Refunds</source>
        <translation>Remboursements</translation>
    </message>
    <message id="ss_net_sales">
        <source>Net sales</source>
        <translation>Ventes nettes</translation>
    </message>
    <message id="drawer_try_it">
        <source>Try it</source>
        <translation>Essayez</translation>
    </message>
    <message id="drawer_scan_barcode">
        <source>Scan Barcode</source>
        <translation>Scanner un code</translation>
    </message>
    <message id="drawer_shelf_tags">
        <source>Shelf Tags</source>
        <translation>Étiquettes de rayon</translation>
    </message>
    <message id="drawer_inventory_count">
        <source>Inventory Count</source>
        <translation>Inventaire</translation>
    </message>
    <message id="drawer_documents">
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message id="drawer_loss_prevention">
        <source>Loss Prevention</source>
        <translation>Prévention des pertes</translation>
    </message>
    <message id="drawer_live_cameras">
        <source>Live Cameras</source>
        <translation>Caméras en direct</translation>
    </message>
    <message id="drawer_pos_journal">
        <source>POS Journal</source>
        <translation>Journal de caisse</translation>
    </message>
    <message id="drawer_ordering">
        <source>Ordering</source>
        <translation>Commandes</translation>
    </message>
    <message id="drawer_ordering_devices">
        <source>Devices and Orders</source>
        <translation>Appareils et commandes</translation>
    </message>
    <message id="drawer_account">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="drawer_sign_out">
        <source>Sign Out</source>
        <translation>Déconnexion</translation>
    </message>
    <message id="bar_locations">
        <source>Locations</source>
        <translation>Sites</translation>
    </message>
    <message id="bar_scan">
        <source>Scan</source>
        <translation>Scanner</translation>
    </message>
    <message id="bar_documents">
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message id="bar_inventory_count">
        <source>Count</source>
        <translation>Inventaire</translation>
    </message>
    <message id="bar_shelf_tags">
        <source>Shelf Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message id="promo_call_sales">
        <source>Call sales</source>
        <translation>Appeler les ventes</translation>
    </message>
    <message id="promo_chat_sales">
        <source>Chat with sales</source>
        <translation>Discuter avec les ventes</translation>
    </message>
    <message id="promo_learn_more">
        <source>Learn more</source>
        <translation>En savoir plus</translation>
    </message>
    <message id="permission_request_title">
        <source>Permission Required</source>
        <translation>Autorisation requise</translation>
    </message>
    <message id="permission_request_text">
        <source>Your role does not allow this. Send a request to the person who manages roles in your account:</source>
        <translation>Votre rôle ne le permet pas. Envoyez une demande à la personne qui gère les rôles de votre compte :</translation>
    </message>
    <message id="permission_close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="permission_send_request">
        <source>Send Request</source>
        <translation>Envoyer la demande</translation>
    </message>
    <message id="permissions_note_title">
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message id="permissions_note_text">
        <source>What you see here follows the rights of your role. Ask your account's administrator for more.</source>
        <translation>Ce que vous voyez ici dépend des droits de votre rôle. Demandez-en davantage à l'administrateur du compte.</translation>
    </message>
    <message id="permissions_note_dismiss">
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message id="permissions_note_help">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="guide_left_swipe">
        <source>Swipe from the left edge to open the menu</source>
        <translation>Balayez depuis le bord gauche pour ouvrir le menu</translation>
    </message>
    <message id="guide_right_swipe">
        <source>Swipe from the right edge to go back</source>
        <translation>Balayez depuis le bord droit pour revenir</translation>
    </message>
    <message id="guide_bottom_bar">
        <source>Swipe up or down on the bar to scan</source>
        <translation>Balayez la barre vers le haut ou le bas pour scanner</translation>
    </message>
    <message id="cycle_count_title">
        <source>Cycle Count Ticket</source>
        <translation>Ticket d'inventaire</translation>
    </message>
    <message id="cycle_count_upload">
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message id="cycle_count_search_prompt">
        <source>UPC or item name</source>
        <translation>UPC ou nom de l'article</translation>
    </message>
    <message id="cycle_count_empty">
        <source>Scan or search items to count them.</source>
        <translation>Scannez ou cherchez des articles pour les compter.</translation>
    </message>
    <message id="cycle_count_no_location">
        <source>Choose a location first.</source>
        <translation>Choisissez d'abord un site.</translation>
    </message>
    <message id="cycle_count_entry">
        <source>Entry %1 · total %2</source>
        <translation>Saisie %1 · total %2</translation>
    </message>
    <message id="pick_a_count">
        <source>Pick a Count</source>
        <translation>Choisissez une quantité</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="shelf_tags_title">
        <source>Print Shelf Tags</source>
        <translation>Imprimer les étiquettes</translation>
    </message>
    <message id="shelf_tags_print">
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message id="shelf_tags_share">
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message id="shelf_tags_scan">
        <source>Scan</source>
        <translation>Scanner</translation>
    </message>
    <message id="shelf_tags_uppercase">
        <source>Upper-case names</source>
        <translation>Noms en majuscules</translation>
    </message>
    <message id="shelf_tags_use_taxes">
        <source>Prices with taxes</source>
        <translation>Prix avec taxes</translation>
    </message>
    <message id="shelf_tags_basket_empty">
        <source>Scan or search items to add their tags.</source>
        <translation>Scannez ou cherchez des articles pour ajouter leurs étiquettes.</translation>
    </message>
    <message id="shelf_tags_failed">
        <source>Could not generate Shelf Tags. Try again later.</source>
        <translation>Impossible de générer les étiquettes. Réessayez plus tard.</translation>
    </message>
    <message id="brenlo_devices">
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message id="brenlo_current_orders">
        <source>Current orders</source>
        <translation>Commandes en cours</translation>
    </message>
    <message id="brenlo_no_current_orders">
        <source>No current orders.</source>
        <translation>Aucune commande en cours.</translation>
    </message>
    <message id="devices_not_loaded">
        <source>Could not load the devices.</source>
        <translation>Impossible de charger les appareils.</translation>
    </message>
    <message id="orders_not_loaded">
        <source>Could not load the current orders.</source>
        <translation>Impossible de charger les commandes en cours.</translation>
    </message>
    <message id="brenlo_online">
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message id="brenlo_offline">
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message id="brenlo_status_unknown">
        <source>Status unknown</source>
        <translation>État inconnu</translation>
    </message>
    <message id="brenlo_pin">
        <source>PIN: %1</source>
        <translation>PIN : %1</translation>
    </message>
    <message id="brenlo_pos_type">
        <source>POS: %1</source>
        <translation>Caisse : %1</translation>
    </message>
    <message id="brenlo_app_version">
        <source>App %1</source>
        <translation>App %1</translation>
    </message>
    <message id="brenlo_order_number">
        <source>Order #%1</source>
        <translation>Commande n° %1</translation>
    </message>
    <message id="brenlo_payment_status">
        <source>Payment: %1</source>
        <translation>Paiement : %1</translation>
    </message>
    <message id="brenlo_process_status">
        <source>Status: %1</source>
        <translation>État : %1</translation>
    </message>
    <message id="brenlo_promo_title">
        <source>Orders from kiosks and phones</source>
        <translation>Commandes depuis bornes et téléphones</translation>
    </message>
    <message id="brenlo_promo_text">
        <source>Let customers order at a kiosk or on their phone and see every device and order here. This location has no ordering devices yet.</source>
        <translation>Laissez vos clients commander sur une borne ou sur leur téléphone et suivez ici chaque appareil et chaque commande. Ce site n'a pas encore d'appareil de commande.</translation>
    </message>
    <message id="brenlo_promo_call_to_action">
        <source>Talk to us about ordering devices.</source>
        <translation>Parlez-nous des appareils de commande.</translation>
    </message>
    <message id="journal_event_subtotal">
        <source>Subtotal</source>
        <translation>Sous-total</translation>
    </message>
    <message id="journal_event_tax">
        <source>Tax</source>
        <translation>Taxe</translation>
    </message>
    <message id="journal_event_fee">
        <source>Fee</source>
        <translation>Frais</translation>
    </message>
    <message id="journal_event_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="journal_event_date_time">
        <source>Date / Time</source>
        <translation>Date / Heure</translation>
    </message>
    <message id="journal_event_business_date">
        <source>Business Date</source>
        <translation>Date d'exploitation</translation>
    </message>
    <message id="journal_event_cashier">
        <source>Cashier</source>
        <translation>Caissier</translation>
    </message>
    <message id="journal_event_register">
        <source>Register</source>
        <translation>Caisse</translation>
    </message>
    <message id="journal_event_till">
        <source>Till</source>
        <translation>Tiroir</translation>
    </message>
    <message id="journal_event_items">
        <source>Items</source>
        <translation>Articles</translation>
    </message>
    <message id="journal_event_clips">
        <source>Recorded clips</source>
        <translation>Extraits enregistrés</translation>
    </message>
    <message id="journal_event_camera">
        <source>Camera %1</source>
        <translation>Caméra %1</translation>
    </message>
    <message id="journal_event_show_item">
        <source>Show item</source>
        <translation>Voir l'article</translation>
    </message>
    <message id="journal_event_show_order">
        <source>Show order</source>
        <translation>Voir la commande</translation>
    </message>
    <message id="warning_age_verification">
        <source>Age Verification</source>
        <translation>Vérification de l'âge</translation>
    </message>
    <message id="warning_discount">
        <source>Discount</source>
        <translation>Remise</translation>
    </message>
    <message id="warning_cancel">
        <source>Cancel</source>
        <translation>Annulation</translation>
    </message>
    <message id="warning_no_sale">
        <source>No-Sale</source>
        <translation>Sans vente</translation>
    </message>
    <message id="warning_void">
        <source>Void</source>
        <translation>Suppression</translation>
    </message>
    <message id="warning_refund">
        <source>Refund</source>
        <translation>Remboursement</translation>
    </message>
    <message id="warning_brenlo_order">
        <source>Brenlo Order</source>
        <translation>Commande Brenlo</translation>
    </message>
    <message id="BL_ORDER_NOT_FOUND_MESSAGE">
        <source>Order #%1 not found.
This may indicate orders sync issue from location to Cloud, the Order amount change on POS or the Order was created 24+ hours before this event occurred.</source>
        <translation>Commande n° %1 introuvable.
Cela peut indiquer un problème de synchronisation des commandes du site vers le cloud, une modification du montant de la commande en caisse ou une commande créée plus de 24 heures avant cet événement.</translation>
    </message>
    <message id="order_lookup_failed">
        <source>Could not look the order up. Try again.</source>
        <translation>Impossible de rechercher la commande. Réessayez.</translation>
    </message>
    <message id="invoice_title">
        <source>Invoice</source>
        <translation>Facture</translation>
    </message>
    <message id="invoice_new_title">
        <source>New Invoice</source>
        <translation>Nouvelle facture</translation>
    </message>
    <message id="invoice_vendor">
        <source>Vendor</source>
        <translation>Fournisseur</translation>
    </message>
    <message id="invoice_number">
        <source>Invoice Number</source>
        <translation>Numéro de facture</translation>
    </message>
    <message id="invoice_date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="invoice_search_prompt">
        <source>UPC or name</source>
        <translation>UPC ou nom</translation>
    </message>
    <message id="invoice_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="invoice_total_qty">
        <source>Cases</source>
        <translation>Cartons</translation>
    </message>
    <message id="invoice_other_charges">
        <source>Other charges</source>
        <translation>Autres frais</translation>
    </message>
    <message id="invoice_no_lines">
        <source>No lines yet. Scan or search an item.</source>
        <translation>Aucune ligne. Scannez ou recherchez un article.</translation>
    </message>
    <message id="accept">
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message id="reject">
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="accept_invoice">
        <source>Accept invoice</source>
        <translation>Accepter la facture</translation>
    </message>
    <message id="accept_invoice_message">
        <source>Receive this invoice into the store's inventory?</source>
        <translation>Réceptionner cette facture dans le stock du magasin ?</translation>
    </message>
    <message id="reject_invoice">
        <source>Reject invoice</source>
        <translation>Refuser la facture</translation>
    </message>
    <message id="reject_invoice_message">
        <source>Delete this pending invoice?</source>
        <translation>Supprimer cette facture en attente ?</translation>
    </message>
    <message id="similar_invoice_found">
        <source>Similar invoice found</source>
        <translation>Facture similaire trouvée</translation>
    </message>
    <message id="similar_invoice_found_message">
        <source>An invoice with this number, vendor and date is already pending. It was not saved.</source>
        <translation>Une facture avec ce numéro, ce fournisseur et cette date est déjà en attente. Elle n'a pas été enregistrée.</translation>
    </message>
    <message id="fill_all_fields_before_adding_items">
        <source>Fill in the vendor, number and date before adding items.</source>
        <translation>Renseignez le fournisseur, le numéro et la date avant d'ajouter des articles.</translation>
    </message>
    <message id="price_book_unavailable">
        <source>The price book is not available.</source>
        <translation>Le catalogue de prix n'est pas disponible.</translation>
    </message>
    <message id="invoice_not_saved">
        <source>The back office did not take the invoice.</source>
        <translation>Le back-office n'a pas pris la facture.</translation>
    </message>
    <message id="check_failed">
        <source>Could not check for a similar invoice. Try again.</source>
        <translation>Impossible de vérifier s'il existe une facture similaire. Réessayez.</translation>
    </message>
    <message id="invoice_action_failed">
        <source>The back office did not take this. Try again.</source>
        <translation>Le back-office ne l'a pas pris. Réessayez.</translation>
    </message>
    <message id="invoice_item_title">
        <source>Invoice Item</source>
        <translation>Ligne de facture</translation>
    </message>
    <message id="invoice_item_upc">
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message id="invoice_item_name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="invoice_item_size">
        <source>Size</source>
        <translation>Format</translation>
    </message>
    <message id="invoice_item_retail">
        <source>Retail</source>
        <translation>Prix de vente</translation>
    </message>
    <message id="invoice_item_vin">
        <source>Vendor Item Number</source>
        <translation>Référence fournisseur</translation>
    </message>
    <message id="invoice_item_cases">
        <source>Cases</source>
        <translation>Cartons</translation>
    </message>
    <message id="invoice_item_uic">
        <source>Units in Case</source>
        <translation>Unités par carton</translation>
    </message>
    <message id="invoice_item_unit_cost">
        <source>Unit Cost</source>
        <translation>Coût unitaire</translation>
    </message>
    <message id="invoice_item_case_cost">
        <source>Case Cost</source>
        <translation>Coût du carton</translation>
    </message>
    <message id="invoice_item_ext_cost">
        <source>Extended Cost</source>
        <translation>Coût total</translation>
    </message>
    <message id="invoice_item_discount">
        <source>Discount</source>
        <translation>Remise</translation>
    </message>
    <message id="invoice_item_credit">
        <source>Credit line</source>
        <translation>Ligne d'avoir</translation>
    </message>
    <message id="invoice_item_uic_invalid">
        <source>Enter a number above 0.</source>
        <translation>Saisissez un nombre supérieur à 0.</translation>
    </message>
    <message id="invoice_item_cost_invalid">
        <source>Enter a cost of 0 or more.</source>
        <translation>Saisissez un coût de 0 ou plus.</translation>
    </message>
    <message id="invoice_item_fix_fields">
        <source>Correct the marked fields.</source>
        <translation>Corrigez les champs signalés.</translation>
    </message>
    <message id="krv_live_title">
        <source>Loss Prevention Cameras</source>
        <translation>Caméras de prévention des pertes</translation>
    </message>
    <message id="cameras_not_loaded">
        <source>Could not load the cameras.</source>
        <translation>Impossible de charger les caméras.</translation>
    </message>
    <message id="camera_all">
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message id="camera_pick">
        <source>Pick a camera</source>
        <translation>Choisissez une caméra</translation>
    </message>
    <message id="camera_not_playing">
        <source>This camera is not streaming. Press Restart to try anyway.</source>
        <translation>Cette caméra ne diffuse pas. Appuyez sur Relancer pour essayer quand même.</translation>
    </message>
    <message id="clip_not_playable">
        <source>This clip cannot be played.</source>
        <translation>Cet extrait ne peut pas être lu.</translation>
    </message>
    <message id="camera_online">
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message id="camera_offline">
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message id="camera_streaming">
        <source>Streaming</source>
        <translation>Diffusion</translation>
    </message>
    <message id="camera_not_streaming">
        <source>Not streaming</source>
        <translation>Pas de diffusion</translation>
    </message>
    <message id="video_play">
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message id="video_pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="video_restart">
        <source>Restart</source>
        <translation>Relancer</translation>
    </message>
    <message id="video_open_outside">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="krv_promo_call">
        <source>Talk to sales</source>
        <translation>Contacter les ventes</translation>
    </message>
</context>
<context>
    <name>CustomerReceipt</name>
    <message id="CustomerReceipt.order_number">
        <source>Order #</source>
        <translation>Commande n.</translation>
    </message>
    <message id="CustomerReceipt.quantity">
        <source>Qty</source>
        <translation>Qte</translation>
    </message>
    <message id="CustomerReceipt.description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="CustomerReceipt.amount">
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message id="CustomerReceipt.subtotal">
        <source>Subtotal</source>
        <translation>Sous-total</translation>
    </message>
    <message id="CustomerReceipt.tax">
        <source>Tax</source>
        <translation>Taxe</translation>
    </message>
    <message id="CustomerReceipt.earned_points">
        <source>Points earned</source>
        <translation>Points gagnes</translation>
    </message>
    <message id="CustomerReceipt.used_points">
        <source>Points used</source>
        <translation>Points utilises</translation>
    </message>
    <message id="CustomerReceipt.total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="CustomerReceipt.payment_info">
        <source>Payment information</source>
        <translation>Informations de paiement</translation>
    </message>
    <message id="CustomerReceipt.ref">
        <source>Ref:</source>
        <translation>Ref. :</translation>
    </message>
    <message id="CustomerReceipt.card">
        <source>Card:</source>
        <translation>Carte :</translation>
    </message>
    <message id="CustomerReceipt.act">
        <source>Acct: </source>
        <translation>Compte : </translation>
    </message>
    <message id="CustomerReceipt.exp">
        <source>Exp:</source>
        <translation>Exp. :</translation>
    </message>
    <message id="CustomerReceipt.entry">
        <source>Entry:</source>
        <translation>Saisie :</translation>
    </message>
    <message id="CustomerReceipt.trans_type">
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message id="CustomerReceipt.sale">
        <source>SALE</source>
        <translation>VENTE</translation>
    </message>
    <message id="CustomerReceipt.credit_purchase">
        <source>Credit purchase:</source>
        <translation>Achat a credit :</translation>
    </message>
    <message id="CustomerReceipt.remaining_balance">
        <source>Remaining balance:</source>
        <translation>Solde restant :</translation>
    </message>
    <message id="CustomerReceipt.exchange_uid">
        <source>Host code:</source>
        <translation>Code hote :</translation>
    </message>
</context>
</TS>
